#include "ui/notifications/BubbleRoom.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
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

// Where the face of a build button lies on the screen, in pixels: around its corners.
std::optional<Rect> FaceOnScreen(const BubbleRoom::Face& face, const View& view) {
    const Vec2 pixels{float(view.pixelWidth), float(view.pixelHeight)};
    Rect around{Vec2{infinity}, Vec2{-infinity}};
    for (const Vec3& corner : face) {
        const Vec3 point = view.WorldToViewport(corner);
        if (point.z <= 0) return {};
        around.min = glm::min(around.min, Vec2{point} * pixels);
        around.max = glm::max(around.max, Vec2{point} * pixels);
    }
    return around;
}

}  // namespace

BubbleRoom::BubbleRoom(float scale, std::span<const Face> buildButtons) {
    screen = {Vec2{screenMargin}, Screen::Size() / scale - Vec2{screenMargin}};
    for (const KeepClear* part : KeepClear::All()) {
        if (!part->IsShown()) continue;
        const Rect pixels = part->ScreenRect();
        Add({pixels.min / scale, pixels.max / scale});
    }
    const Camera* camera = Camera::Main();
    if (!camera || buildButtons.empty()) return;
    const View view = camera->GetView();
    for (const Face& face : buildButtons) {
        if (const std::optional<Rect> pixels = FaceOnScreen(face, view))
            Add({pixels->min / scale, pixels->max / scale});
    }
}

void BubbleRoom::Add(const Rect& part) {
    if (partCount < mostParts) parts[partCount++] = part;
}

BubbleRoom::Spot BubbleRoom::Find(float bottom, Vec2 size, float wanted, float reach) const {
    const float half = size.x / 2;
    // Only the parts that stand where the bubble may go can hide any of it.
    const Rect reachable{{wanted - reach - half, bottom}, {wanted + reach + half, bottom + size.y}};
    std::array<Rect, mostParts> near{};
    std::size_t nearCount = 0;
    for (const Rect& part : Parts()) {
        if (Overlap(part, reachable) > 0) near[nearCount++] = part;
    }
    const std::span<const Rect> inReach{near.data(), nearCount};

    // How much is hidden changes its pace only where an edge of the bubble meets one of a part or of the screen, so
    // the best place is the wanted one, one of those, or as far aside as it may go.
    Spot best{wanted, bottom, infinity};
    const auto consider = [&](float middle) {
        middle = std::clamp(middle, wanted - reach, wanted + reach);
        const Spot spot{middle, bottom, Hidden(Around(middle, bottom, size), inReach)};
        const bool less = spot.hidden < best.hidden - touching;
        const bool asMuch = spot.hidden < best.hidden + touching;
        if (less || (asMuch && std::abs(middle - wanted) < std::abs(best.middle - wanted))) best = spot;
    };
    consider(wanted);
    if (best.hidden < touching) return {wanted, bottom, 0};
    consider(wanted - reach);
    consider(wanted + reach);
    for (const float edge : {screen.min.x, screen.max.x}) {
        consider(edge + half);
        consider(edge - half);
    }
    for (const Rect& part : inReach) {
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

float BubbleRoom::Hidden(const Rect& bubble, std::span<const Rect> near) const {
    float hidden = bubble.Size().x * bubble.Size().y - Overlap(bubble, screen);
    for (const Rect& part : near) hidden += Overlap(part, bubble);
    return hidden;
}

}  // namespace Corvane
