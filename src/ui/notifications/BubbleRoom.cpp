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

BubbleRoom::BubbleRoom(float pixelsToUnits) : scale(pixelsToUnits) {
    screen = {Vec2{screenMargin}, Screen::Size() / scale - Vec2{screenMargin}};
}

template <class Visit> void BubbleRoom::ForEachPart(Visit visit) const {
    for (const KeepClear* part : KeepClear::All()) {
        if (!part->IsShown()) continue;
        const Rect pixels = part->ScreenRect();
        visit(Rect{pixels.min / scale, pixels.max / scale});
    }
}

BubbleRoom::Spot BubbleRoom::Find(float bottom, Vec2 size, float wanted, float reach) const {
    const float half = size.x / 2;
    const float lowest = wanted - reach;
    const float highest = wanted + reach;
    // The nearest clear middle is the wanted one, or one that puts the bubble's edge against a part of the HUD.
    std::optional<float> best;
    const auto consider = [&](float middle) {
        const bool nearer = !best || std::abs(middle - wanted) < std::abs(*best - wanted);
        if (middle >= lowest && middle <= highest && nearer && Hidden(Around(middle, bottom, size)) < touching) {
            best = middle;
        }
    };
    consider(std::clamp(wanted, std::min(screen.min.x + half, highest), std::max(screen.max.x - half, lowest)));
    ForEachPart([&](const Rect& part) {
        consider(part.min.x - half);
        consider(part.max.x + half);
    });
    if (best) return {*best, 0};

    const float onScreen = std::clamp(wanted, screen.min.x + half, std::max(screen.max.x - half, screen.min.x + half));
    const float middle = std::clamp(onScreen, lowest, highest);
    return {middle, Hidden(Around(middle, bottom, size))};
}

float BubbleRoom::Hidden(const Rect& bubble) const {
    float hidden = bubble.Size().x * bubble.Size().y - Overlap(bubble, screen);
    ForEachPart([&](const Rect& part) { hidden += Overlap(part, bubble); });
    return hidden;
}

}  // namespace Corvane
