/*
 * Filters the platform's touches afresh on each call, so an index counts fingers that are down and
 * not entries in the list.
 */
#include "ui/input/TouchWrapper.h"

#include "engine/platform/Input.h"

namespace Corvane::InputSystem::TouchWrapper {

int TouchCount() {
    return int(std::ranges::count_if(Input::Touches(), &Touch::IsDown));
}

Vec3 TouchPosition(int index) {
    for (const Touch& touch : Input::Touches()) {
        // For index 1 and touches that are up, down, down, the third one is returned.
        if (touch.IsDown() && index-- == 0) return {touch.position, 0};
    }
    return {};
}

Vec3 AverageTouchPosition() {
    const int count = TouchCount();
    Vec3 average;
    for (int index = 0; index < count; ++index) average += TouchPosition(index) / float(count);
    return average;
}

}  // namespace Corvane::InputSystem::TouchWrapper
