#include "ui/notifications/BubbleRoom.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "entities/construction/CableConnector.h"
#include "ui/widgets/KeepClear.h"

#include <algorithm>
#include <optional>

namespace Corvane {
namespace {

// A bubble keeps this far inside the screen, so that its rounded edge shows whole.
constexpr float screenMargin = 6;
// Less than this much of a bubble's area is what rounding leaves of a bubble that only touches a part.
constexpr float touching = 1;
// A bubble that drops past something under its entity keeps this far under it.
constexpr float pastPart = 4;

float Overlap(const Rect& a, const Rect& b) {
    const Vec2 size = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

Rect Around(float middle, float bottom, Vec2 size) {
    return {{middle - size.x / 2, bottom}, {middle + size.x / 2, bottom + size.y}};
}

// Where the face of a build button lies on the screen, in pixels: around the corners of its flat mesh. The glow under
// a connect button takes no tap, and a bubble may cover it.
std::optional<Rect> FaceOnScreen(const SceneObject& button, const Camera& camera) {
    const auto* connector = button.GetComponent<Helpers::CableConnector>();
    const auto* filter = button.GetComponent<MeshFilter>();
    if (!connector || connector->mode == GenericStatus::CUSTOM || !filter || !filter->sharedMesh) return {};
    const Bounds& face = filter->sharedMesh->GetBounds();
    Rect pixels{Vec2{infinity}, Vec2{-infinity}};
    for (const float x : {face.min.x, face.max.x}) {
        for (const float z : {face.min.z, face.max.z}) {
            const Vec3 point = camera.WorldToScreenPoint(button.TransformPoint({x, face.min.y, z}));
            if (point.z <= 0) return {};
            pixels.min = glm::min(pixels.min, Vec2{point});
            pixels.max = glm::max(pixels.max, Vec2{point});
        }
    }
    return pixels;
}

}  // namespace

BubbleRoom::BubbleRoom(float scale, std::span<SceneObject* const> buildButtons) {
    screen = {Vec2{screenMargin}, Screen::Size() / scale - Vec2{screenMargin}};
    for (const KeepClear* part : KeepClear::All()) {
        if (!part->IsShown()) continue;
        const Rect pixels = part->ScreenRect();
        Add({pixels.min / scale, pixels.max / scale});
    }
    const Camera* camera = Camera::Main();
    if (!camera) return;
    for (const SceneObject* button : buildButtons) {
        if (const std::optional<Rect> face = FaceOnScreen(*button, *camera))
            Add({face->min / scale, face->max / scale});
    }
}

void BubbleRoom::Add(const Rect& part) {
    if (partCount < mostParts) parts[partCount++] = part;
}

BubbleRoom::Spot BubbleRoom::Find(float bottom, Vec2 size, float wanted, float reach) const {
    const float half = size.x / 2;
    // How much is hidden changes its pace only where an edge of the bubble meets one of a part or of the screen, so
    // the best place is the wanted one or one of those.
    Spot best{wanted, bottom, infinity};
    const auto consider = [&](float middle) {
        middle = std::clamp(middle, wanted - reach, wanted + reach);
        const Spot spot{middle, bottom, Hidden(Around(middle, bottom, size))};
        const bool less = spot.hidden < best.hidden - touching;
        const bool asMuch = spot.hidden < best.hidden + touching;
        if (less || (asMuch && std::abs(middle - wanted) < std::abs(best.middle - wanted))) best = spot;
    };
    consider(wanted);
    for (const float edge : {screen.min.x, screen.max.x}) {
        consider(edge + half);
        consider(edge - half);
    }
    for (const Rect& part : Parts()) {
        for (const float edge : {part.min.x, part.max.x}) {
            consider(edge + half);
            consider(edge - half);
        }
    }
    if (best.hidden < touching) best.hidden = 0;
    return best;
}

BubbleRoom::Spot BubbleRoom::FindBelow(float top, Vec2 size, float wanted, float reach, float drop) const {
    Spot best = Find(top - size.y, size, wanted, reach);
    if (best.hidden == 0) return best;
    // Dropping helps only past what stands under the entity, within the bubble's reach: just under each such part.
    const float left = wanted - reach - size.x / 2;
    const float right = wanted + reach + size.x / 2;
    for (const Rect& part : Parts()) {
        const float upper = part.min.y - pastPart;
        if (upper >= top || upper < top - drop || part.max.x <= left || part.min.x >= right) continue;
        const Spot spot = Find(upper - size.y, size, wanted, reach);
        const bool less = spot.hidden < best.hidden - touching;
        if (less || (spot.hidden < best.hidden + touching && spot.bottom > best.bottom)) best = spot;
    }
    return best;
}

float BubbleRoom::Hidden(const Rect& bubble) const {
    float hidden = bubble.Size().x * bubble.Size().y - Overlap(bubble, screen);
    for (const Rect& part : Parts()) hidden += Overlap(part, bubble);
    return hidden;
}

}  // namespace Corvane
