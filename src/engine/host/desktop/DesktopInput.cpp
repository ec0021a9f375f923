/*
 * Translates SDL events into pointers, scrolling, keys and text on the InputQueue. Mouse buttons
 * carry fixed ids, while a finger's id is its slot in `fingers`. The remembered button and finger
 * states tie each release to an earlier press. Positions pass through ToPixels, which relies on
 * the sizes that DesktopHost measures, so these must be set before events are handled.
 */
#include "engine/host/desktop/DesktopInput.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/platform/Input.h"

#include <SDL.h>

namespace Engine {
namespace {

// By SDL's numbers of the buttons, from 1.
constexpr std::array buttonIds{mouseLeftId, mouseMiddleId, mouseRightId};
// Marks a free slot. Zero would not do, since it can be a finger's real number.
constexpr std::int64_t noFinger = std::numeric_limits<std::int64_t>::min();

constexpr std::pair<SDL_Keycode, Key> keys[] = {{SDLK_ESCAPE, Key::Back},
                                                {SDLK_AC_BACK, Key::Back},
                                                {SDLK_RETURN, Key::Enter},
                                                {SDLK_KP_ENTER, Key::Enter},
                                                {SDLK_BACKSPACE, Key::Backspace},
                                                {SDLK_DELETE, Key::Delete},
                                                {SDLK_TAB, Key::Tab},
                                                {SDLK_SPACE, Key::Space},
                                                {SDLK_LEFT, Key::Left},
                                                {SDLK_RIGHT, Key::Right},
                                                {SDLK_UP, Key::Up},
                                                {SDLK_DOWN, Key::Down},
                                                {SDLK_HOME, Key::Home},
                                                {SDLK_END, Key::End}};

// SDL hands over a copy that must be given back with SDL_free.
void Paste() {
    char* text = SDL_GetClipboardText();
    InputQueue::Get().Type(text);
    SDL_free(text);
}

// The first press holds the key, the system's repeats press it again, and letting go releases it.
void HandleKey(const SDL_KeyboardEvent& event) {
    if (event.type == SDL_KEYDOWN && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) Paste();
    for (const auto& [code, key] : keys) {
        if (code != event.keysym.sym) continue;
        if (event.type == SDL_KEYUP) {
            InputQueue::Get().ReleaseKey(key);
        } else if (!event.repeat) {
            InputQueue::Get().HoldKey(key);
        } else if (key != Key::Back) {
            // Holding Escape must not race back through every screen.
            InputQueue::Get().PressKey(key);
        }
    }
}

// Keys that are let go while another window has the keyboard are not reported.
void ReleaseKeys() {
    // Nothing here records which keys are down, so all in the table are released, held or not.
    for (const auto& [code, key] : keys) InputQueue::Get().ReleaseKey(key);
}

}  // namespace

void DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    // SDL lays out motion and button events alike up to `which`, so one check serves all three.
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The system also reports a touch as a mouse, for programs that know no touches.
        if (event.button.which != SDL_TOUCH_MOUSEID) HandleMouse(event);
        break;
    case SDL_MOUSEWHEEL:
        // With the wheel ended on a press, this keeps its pinch and a held button apart.
        if (!AnyButtonIsDown()) TurnWheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_TEXTINPUT: InputQueue::Get().Type(event.text.text); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            CancelMouse();
            ReleaseKeys();
        }
        break;
    default: break;
    }
}

void DesktopInput::HandleMouse(const SDL_Event& event) {
    const bool moved = event.type == SDL_MOUSEMOTION;
    const Vec2 place = moved ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
    // The half aims at the middle of the window's pixel. In a window of 800 by 600 with 1600 by
    // 1200 pixels, the top left place (0, 0) becomes (1, 1199).
    pointer = ToPixels((place + 0.5f) / windowSize);
    InputQueue::Get().MoveMouse(pointer);
    if (moved) {
        // Each held button is a pointer of its own, so each gets the move.
        for (std::size_t slot = 0; slot < buttonIsDown.size(); ++slot) {
            if (buttonIsDown[slot]) InputQueue::Get().Move(buttonIds[slot], pointer);
        }
        return;
    }

    // The side buttons have no part in a touch game.
    const std::size_t slot = event.button.button - std::size_t{SDL_BUTTON_LEFT};
    // The first side button, SDL's number 4, gives slot 3 and stops here. The subtraction is
    // unsigned, so a button 0 would wrap to a huge slot and stop here too.
    if (slot >= buttonIds.size()) return;
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    // Drops an event that changes nothing, such as the release that arrives after CancelMouse has
    // already ended the press.
    if (std::exchange(buttonIsDown[slot], pressed) == pressed) return;
    const int id = buttonIds[slot];
    if (pressed) {
        wheel.End();
        InputQueue::Get().Press(id, pointer);
    } else {
        InputQueue::Get().Release(id, pointer);
    }
}

// The wheel turns at the place of the last mouse event, not at one taken from the wheel event.
void DesktopInput::TurnWheel(float notches) {
    // On the interface the fingers of a pinch would not zoom, but would press whatever control is there.
    if (Canvas::HitAt(pointer, CanvasSpace::Screen).object) return InputQueue::Get().Scroll(pointer, notches);
    wheel.Turn(notches, pointer);
}

void DesktopInput::CancelMouse() {
    for (std::size_t slot = 0; slot < buttonIsDown.size(); ++slot) {
        if (std::exchange(buttonIsDown[slot], false)) InputQueue::Get().Cancel(buttonIds[slot], pointer);
    }
}

void DesktopInput::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.windowID == 0) return;  // It is on a touch pad, not on the screen.
    const bool comesDown = event.type == SDL_FINGERDOWN;
    // A new finger looks for a free slot, a known one for its own. If fingers A and B hold slots 0
    // and 1 and A lifts, the next finger gets id 0 while B keeps 1.
    auto slot = std::ranges::find(fingers, comesDown ? noFinger : finger.fingerId);
    if (slot == fingers.end()) {
        // A move or lift without a known touch has no pointer to act on.
        if (!comesDown) return;
        // Growing the list can move it in memory, so the returned iterator must replace the old
        // one.
        slot = fingers.emplace(slot);
    }
    *slot = event.type == SDL_FINGERUP ? noFinger : finger.fingerId;

    // Slots are emptied but not erased here, so an id stays the same for as long as its finger is
    // down.
    const int id = int(slot - fingers.begin());
    const Vec2 place = ToPixels({finger.x, finger.y});
    if (comesDown)
        InputQueue::Get().Press(id, place);
    else if (event.type == SDL_FINGERMOTION)
        InputQueue::Get().Move(id, place);
    else
        InputQueue::Get().Release(id, place);
}

// SDL measures down from the top and the game up from the bottom: a share of 0.25 on a height of
// 1200 becomes 900.
Vec2 DesktopInput::ToPixels(Vec2 shareFromTopLeft) const {
    return Vec2{shareFromTopLeft.x, 1 - shareFromTopLeft.y} * pixelSize;
}

}  // namespace Engine
