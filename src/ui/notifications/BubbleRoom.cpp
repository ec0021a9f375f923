#include "ui/notifications/BubbleRoom.h"

#include "engine/platform/Screen.h"
#include "ui/widgets/KeepClear.h"

#include <algorithm>

namespace Corvane {
namespace {

// A bubble keeps this far inside the screen, so that its rounded edge shows whole.
constexpr float screenMargin = 6;
// Less than this much of a bubble's area is what rounding leaves of a bubble that only touches a part.
constexpr float touching = 1;

float Overlap(const Rect& a, const Rect& b) {
    const Vec2 size = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

Rect Around(float middle, float bottom, Vec2 size) {
    return {{middle - size.x / 2, bottom}, {middle + size.x / 2, bottom + size.y}};
}

}  // namespace

BubbleRoom::BubbleRoom(float scale) {
    screen = {Vec2{screenMargin}, Screen::Size() / scale - Vec2{screenMargin}};
    for (const KeepClear* part : KeepClear::All()) {
        if (partCount == mostParts) break;
        if (!part->IsShown()) continue;
        const Rect pixels = part->ScreenRect();
        parts[partCount++] = Rect{pixels.min / scale, pixels.max / scale};
    }
}

BubbleRoom::Spot BubbleRoom::Find(float bottom, Vec2 size, float wanted, float reach) const {
    const float half = size.x / 2;
    // How much is hidden changes its pace only where an edge of the bubble meets one of a part or of the screen, so
    // the best place is the wanted one or one of those.
    Spot best{wanted, infinity};
    const auto consider = [&](float middle) {
        middle = std::clamp(middle, wanted - reach, wanted + reach);
        const Spot spot{middle, Hidden(Around(middle, bottom, size))};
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

float BubbleRoom::Hidden(const Rect& bubble) const {
    float hidden = bubble.Size().x * bubble.Size().y - Overlap(bubble, screen);
    for (const Rect& part : Parts()) hidden += Overlap(part, bubble);
    return hidden;
}

}  // namespace Corvane
