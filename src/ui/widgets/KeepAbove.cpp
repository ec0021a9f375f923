#include "ui/widgets/KeepAbove.h"

#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"

#include <algorithm>

namespace Corvane {

void KeepAbove::OnLayout() {
    const SceneObject* parent = Object().Parent();
    const auto* room = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!room) return;
    Layouts::Update();
    RectTransform& rect = GetRect();
    // Centred, the card's lower edge lies half its height below the middle of its screen.
    const float lowest = (room->Size().y - rect.Size().y) / 2;
    const Vec2 place = rect.AnchoredPosition();
    // Each unit of lift takes a unit from the room above the card, and it rises no further than the top.
    const float lift = std::clamp(floor - lowest, 0.0f, std::max(lowest, 0.0f));
    if (place.y != lift) rect.SetAnchoredPosition({place.x, lift});
}

}  // namespace Corvane
