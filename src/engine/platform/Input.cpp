/*
 * Turns the host's reports into the input that the game reads for one frame. InputQueue gathers
 * them as they come; its BeginFrame ages the touches of the last frame, applies the queued reports
 * in order and moves the pending mouse, wheel, keys and text into the per-run FrameInput. The
 * Input functions here read that state, so their answers stay the same until the next BeginFrame.
 */
#include "engine/platform/Input.h"

#include "engine/scene/PerRun.h"

#include <utility>

namespace Engine {
namespace {

struct FrameInput {
    std::vector<Touch> touches;
    std::vector<Touch> buttons;
    std::optional<Vec2> mouse;
    bool mouseMoved = false;
    Vec2 pointer;
    WheelTurn wheel;
    std::vector<Key> keys;
    std::vector<Key> heldKeys;
    std::string text;
};

FrameInput& Frame() {
    return PerRun<FrameInput>();
}

bool IsOver(const Touch& touch) {
    return !touch.IsDown();
}

// Has to run before ApplyTo, which makes a report wait while its touch is still Began or over from
// the last frame.
void BeginFrameOf(std::vector<Touch>& touches) {
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) touch = {touch.fingerId, touch.position, {}, TouchPhase::Stationary};
}

// False when the report has to wait for the next frame, and with it all that came later.
bool ApplyTo(std::vector<Touch>& touches, const Touch& report) {
    const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // Moves and releases of a finger that is not down are dropped, but count as applied so
        // that they do not block the queue.
        if (report.phase == TouchPhase::Began) touches.push_back(report);
        return true;
    }
    // A press and release within one frame give Began now and Ended in the next; another press
    // then waits until BeginFrameOf has removed the ended touch.
    if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
    // A lift after a move waits too, so that the game sees the Moved phase first.
    if (IsOver(report) && touch->phase == TouchPhase::Moved) return false;
    if (!IsOver(report) && report.position == touch->position) return true;
    // Several moves in a frame add up: from x 10 by way of 14 to 20 gives a deltaPosition of 4 + 6
    // = 10.
    touch->deltaPosition += report.position - touch->position;
    touch->position = report.position;
    touch->phase = IsOver(report) ? report.phase : TouchPhase::Moved;
    return true;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return Frame().touches;
}
std::span<const Touch> Input::MouseButtons() {
    return Frame().buttons;
}
std::optional<Vec2> Input::MousePosition() {
    return Frame().mouse;
}
bool Input::MouseMoved() {
    return Frame().mouseMoved;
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
bool Input::KeyHeld(Key key) {
    return std::ranges::count(Frame().heldKeys, key) > 0;
}

float Input::Axis(std::string_view name) {
    // Both keys held give 1 - 1 = 0.
    const auto axis = [](Key less, Key more) { return float(KeyHeld(more)) - float(KeyHeld(less)); };
    if (name == "Horizontal") return axis(Key::Left, Key::Right);
    if (name == "Vertical") return axis(Key::Down, Key::Up);
    return 0;
}

bool Input::ButtonDown(std::string_view name) {
    if (name == "Submit") return KeyDown(Key::Enter);
    if (name == "Cancel") return KeyDown(Key::Back);
    return false;
}
const std::string& Input::TypedText() {
    return Frame().text;
}

InputQueue& InputQueue::Get() {
    return PerRun<InputQueue>();
}

void InputQueue::HoldKey(Key key) {
    PressKey(key);
    // Listed once even when the call repeats, while PressKey counts each call.
    if (std::ranges::count(heldKeys, key) == 0) heldKeys.push_back(key);
}

void InputQueue::BeginFrame() {
    FrameInput& frame = Frame();
    BeginFrameOf(frame.touches);
    BeginFrameOf(frame.buttons);

    auto report = reports.begin();
    while (report != reports.end() && Apply(*report)) ++report;
    reports.erase(reports.begin(), report);
    if (!frame.touches.empty()) frame.pointer = frame.touches.front().position;

    // Compared before frame.mouse is overwritten. The first position reported counts as a move,
    // since frame.mouse is still empty then.
    frame.mouseMoved = pendingMouse && pendingMouse != frame.mouse;
    if (pendingMouse) frame.mouse = std::exchange(pendingMouse, {});
    frame.wheel = std::exchange(pendingTurn, {});
    frame.keys = std::exchange(pendingKeys, {});
    // A key let go within the frame in which it went down is still held for that frame, so that it counts.
    frame.heldKeys = heldKeys;
    for (const Key key : frame.keys) {
        if (std::ranges::count(frame.heldKeys, key) == 0) frame.heldKeys.push_back(key);
    }
    frame.text = std::exchange(pendingText, {});
}

// A mouse button that is also a finger changes in both lists alike, so both agree on when it must wait.
bool InputQueue::Apply(const Touch& report) {
    FrameInput& frame = Frame();
    if (!IsMouseButton(report.fingerId)) return ApplyTo(frame.touches, report);
    if (!ApplyTo(frame.buttons, report)) return false;
    if (report.fingerId == mouseLeftId) ApplyTo(frame.touches, report);
    return true;
}

}  // namespace Engine
