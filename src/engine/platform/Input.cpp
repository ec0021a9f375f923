#include "engine/platform/Input.h"

#include "engine/scene/PerRun.h"

#include <utility>

namespace Engine {
namespace {

struct FrameInput {
    std::vector<Touch> touches;
    Vec2 pointer;
    WheelTurn wheel;
    std::vector<Key> keys;
    std::string text;
};

FrameInput& Frame() {
    return PerRun<FrameInput>();
}

bool IsOver(const Touch& touch) {
    return !touch.IsDown();
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return Frame().touches;
}
int Input::TouchCount() {
    return int(Frame().touches.size());
}
Vec2 Input::PointerPosition() {
    return Frame().pointer;
}
WheelTurn Input::Wheel() {
    return Frame().wheel;
}
bool Input::KeyDown(Key key) {
    return std::ranges::count(Frame().keys, key) > 0;
}
const std::string& Input::TypedText() {
    return Frame().text;
}

InputQueue& InputQueue::Get() {
    return PerRun<InputQueue>();
}

void InputQueue::BeginFrame() {
    FrameInput& frame = Frame();
    std::erase_if(frame.touches, IsOver);
    for (Touch& touch : frame.touches) touch = {touch.fingerId, touch.position, {}, TouchPhase::Stationary};

    auto report = reports.begin();
    while (report != reports.end() && Apply(*report)) ++report;
    reports.erase(reports.begin(), report);
    if (!frame.touches.empty()) frame.pointer = frame.touches.front().position;

    frame.wheel = std::exchange(pendingTurn, {});
    frame.keys = std::exchange(pendingKeys, {});
    frame.text = std::exchange(pendingText, {});
}

// False when the report has to wait for the next frame, and with it all that came later.
bool InputQueue::Apply(const Touch& report) {
    auto& touches = Frame().touches;
    const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        if (report.phase == TouchPhase::Began) touches.push_back(report);
        return true;
    }
    if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
    if (IsOver(report) && touch->phase == TouchPhase::Moved) return false;
    if (!IsOver(report) && report.position == touch->position) return true;
    touch->deltaPosition += report.position - touch->position;
    touch->position = report.position;
    touch->phase = IsOver(report) ? report.phase : TouchPhase::Moved;
    return true;
}

}  // namespace Engine
