#pragma once

#include "engine/math/Vector.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // Screen pixels.
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

enum class Key { Back, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End };

// The mouse wheel over the interface. Positive notches are turns away from the player.
struct WheelTurn {
    Vec2 position;
    float notches = 0;
};

// A mouse's buttons are pointers with these ids. The left one is a finger among the touches as well, so that everything
// which follows fingers follows it too.
inline constexpr int mouseLeftId = -1;
inline constexpr int mouseRightId = -2;
inline constexpr int mouseMiddleId = -3;

// Whether a pointer is one of those buttons rather than a finger.
inline bool IsMouseButton(int fingerId) {
    return fingerId == mouseLeftId || fingerId == mouseRightId || fingerId == mouseMiddleId;
}

// What the player does in this frame.
namespace Input {
// In the order the fingers came down. A lifted finger is still listed in the frame in which it ends.
std::span<const Touch> Touches();
// The mouse's buttons that are down, or went up in this frame, by the ids above.
std::span<const Touch> MouseButtons();
// Where the mouse is, on a host that has one, and whether it got there in this frame.
std::optional<Vec2> MousePosition();
bool MouseMoved();
int TouchCount();
// Where the first finger is, or last was.
Vec2 PointerPosition();
WheelTurn Wheel();
// Whether the key went down in this frame, or the system repeated it while it is held.
bool KeyDown(Key key);
// Whether it is down in this frame, also when it went down and up again within the frame.
bool KeyHeld(Key key);
// The keys by what they do: the axes "Horizontal" (Left -1, Right 1) and "Vertical" (Down -1, Up 1) while held, and
// the buttons "Submit" (Enter) and "Cancel" (the back key) as they go down. Another name is an axis at rest and a
// button that is never pressed.
float Axis(std::string_view name);
bool ButtonDown(std::string_view name);
// What the device has, as the host tells it.
bool MousePresent();
bool TouchSupported();
// UTF-8.
const std::string& TypedText();
}  // namespace Input

// The host's side: it reports what happens as it comes, and the game sees it from the next frame on. A finger changes
// phase once a frame at most, so a tap that is quicker than a frame is spread over two.
class InputQueue {
public:
    static InputQueue& Get();

    void Press(int fingerId, Vec2 position) { reports.push_back({fingerId, position, {}, TouchPhase::Began}); }
    void Move(int fingerId, Vec2 position) { reports.push_back({fingerId, position, {}, TouchPhase::Moved}); }
    void Release(int fingerId, Vec2 position) { reports.push_back({fingerId, position, {}, TouchPhase::Ended}); }
    void Cancel(int fingerId, Vec2 position) { reports.push_back({fingerId, position, {}, TouchPhase::Canceled}); }
    // Also while no button is down. A button is pressed, moved and released like a finger, with its id.
    void MoveMouse(Vec2 position) { pendingMouse = position; }
    void Scroll(Vec2 position, float notches) { pendingTurn = {position, pendingTurn.notches + notches}; }
    // A key that goes down and up again, or that the system repeats while it is held.
    void PressKey(Key key) { pendingKeys.push_back(key); }
    // A key that goes down and is held until it is released.
    void HoldKey(Key key);
    void ReleaseKey(Key key) { std::erase(heldKeys, key); }
    void Type(std::string_view text) { pendingText += text; }

    void BeginFrame();

private:
    bool Apply(const Touch& report);

    std::vector<Touch> reports;
    std::optional<Vec2> pendingMouse;
    WheelTurn pendingTurn;
    std::vector<Key> pendingKeys;
    std::vector<Key> heldKeys;
    std::string pendingText;
};

}  // namespace Engine
