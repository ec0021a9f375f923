/*
 * Feeds SDL events to DesktopInput and checks what the game then reads from Input. The mouse must
 * act as a finger, the wheel as a pinch or a scroll, and keys as keys. State carries over from one
 * Frame to the next, so the order of the frames within a test matters.
 */
#include "engine/host/desktop/DesktopInput.h"

#include "content/kit/Ui.h"
#include "engine/host/HeadlessRun.h"
#include "engine/platform/Input.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

namespace Engine {
namespace {

// A window on a display with two pixels to each of its units.
struct DesktopInputTest : testing::Test {
    DesktopInputTest() {
        input.windowSize = {640, 360};
        input.pixelSize = {1280, 720};
    }

    void Frame(std::initializer_list<SDL_Event> events = {}) {
        // Events go in first, then the input advances, then the scene runs, so what a test reads
        // afterwards is the state of that very frame.
        for (const SDL_Event& event : events) input.Handle(event);
        input.Advance(1.0f / 60);
        run.Frames();
    }

    static SDL_Event Button(Uint32 type, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
        return {.button = {.type = type, .which = mouse, .button = button, .x = 100, .y = 60}};
    }
    static SDL_Event Motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
    static SDL_Event Wheel(float notches) { return {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}}; }
    // SDL gives a finger's place as shares of the window, from 0 to 1, while the mouse comes in
    // window units.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x) {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.25f, .windowID = 1}};
    }

    static Touch TouchAt(std::size_t index) {
        return index < Input::Touches().size() ? Input::Touches()[index] : Touch{-1};
    }

    HeadlessRun run;
    DesktopInput input;
};

TEST_F(DesktopInputTest, OnlyTheLeftButtonIsAFinger) {
    // Neither may count: the second is a left press, but bears the id that SDL gives to mouse
    // events it makes up from touches.
    Frame({Motion(5, 5), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
           Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(Input::TouchCount(), 0);

    Frame({Button(SDL_MOUSEBUTTONDOWN)});
    // Window units become pixels, counted from the bottom, at the middle of the unit: 100.5 * 2 =
    // 201 and 720 - 60.5 * 2 = 599.
    EXPECT_LT(glm::distance(TouchAt(0).position, {201, 599}), 0.01f);
    Frame({Motion(110, 50)});
    // Ten units right and ten up on the window are 20 pixels each; up is positive here, though
    // SDL's y falls.
    EXPECT_LT(glm::distance(TouchAt(0).deltaPosition, {20, 20}), 0.01f);
    Frame({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
    EXPECT_EQ(TouchAt(0).phase, TouchPhase::Canceled);
}

TEST_F(DesktopInputTest, RealFingersKeepTheirIdentity) {
    // The two ids differ only above the lowest 32 bits, so cutting them down to an int would make
    // them the same finger.
    constexpr SDL_FingerID thumb = 1LL << 40, index = 1LL << 41;
    Frame({Finger(SDL_FINGERDOWN, thumb, 0.25f), Finger(SDL_FINGERDOWN, index, 0.5f)});
    Frame({Finger(SDL_FINGERUP, thumb, 0.25f)});
    Frame({Finger(SDL_FINGERMOTION, index, 0.75f)});
    EXPECT_EQ(Input::TouchCount(), 1);
    // 0.75 * 1280 = 960 across. A quarter of the way down from the top leaves 720 * 0.75 = 540
    // from the bottom.
    EXPECT_EQ(TouchAt(0).position, Vec2(960, 540));
}

TEST_F(DesktopInputTest, TheWheelPinchesAroundThePointerAndNeverTaps) {
    const auto spread = [] { return glm::distance(TouchAt(0).position, TouchAt(1).position); };
    // Waits for the second finger to land, runs until the pinch ends, and returns how far the
    // fingers spread: above 1 they moved apart. The end has to be a cancel, so that it is no tap,
    // and the midpoint has to stay at the pointer. Both loops are bounded, so a pinch that never
    // comes or never ends fails instead of hanging.
    const auto pinchToItsEnd = [&] {
        for (int frame = 0; frame < 3 && TouchAt(1).phase != TouchPhase::Began; ++frame) Frame();
        const float first = spread();
        for (int frame = 0; frame < 60 && TouchAt(0).phase != TouchPhase::Canceled; ++frame) Frame();
        EXPECT_EQ(TouchAt(1).phase, TouchPhase::Canceled);
        EXPECT_LT(glm::distance((TouchAt(0).position + TouchAt(1).position) / 2.0f, {201, 599}), 0.01f);
        return spread() / first;
    };
    Frame({Motion(100, 60), Wheel(2)});
    EXPECT_GT(pinchToItsEnd(), 1.2f);

    Frame();
    Frame({Wheel(5)});
    Frame();
    Frame({Wheel(-1)});
    Frame();
    Frame();
    // One notch back follows soon after five forward. Were the rest of the five still added in,
    // the fingers would not close in like this.
    EXPECT_LT(pinchToItsEnd(), 0.95f) << "turning back takes effect at once";
}

TEST_F(DesktopInputTest, OverTheInterfaceTheWheelScrollsInsteadOfPinching) {
    Corvane::Content::Ui::Screen(SceneObject::Create("UI"), "Screen").Backdrop();
    Frame();
    Frame({Motion(100, 60), Wheel(1), Wheel(2)});
    EXPECT_EQ(Input::TouchCount(), 0);
    // Notches of one frame add up, 1 + 2 = 3, and are gone in the next.
    EXPECT_EQ(Input::Wheel().notches, 3);
    Frame();
    EXPECT_EQ(Input::Wheel().notches, 0);
}

TEST_F(DesktopInputTest, EscapeIsTheBackKeyAndDoesNotRepeat) {
    for (const Uint8 repeat : {0, 1}) {
        Frame({{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}}});
        // Only the first press, with repeat 0, counts. The arrow key in the next test does report
        // its repeats.
        EXPECT_EQ(Input::KeyDown(Key::Back), !repeat);
    }
}

TEST_F(DesktopInputTest, AKeyIsHeldUntilItIsLetGoOrTheWindowLosesTheKeyboard) {
    const auto key = [](Uint32 type, Uint8 repeat = 0) {
        return SDL_Event{.key = {.type = type, .repeat = repeat, .keysym = {.sym = SDLK_RIGHT}}};
    };
    const SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    // Each row is one frame: its events, then what the key must report. A row builds on those
    // before it, so the empty ones show what lasts without any event.
    const struct {
        std::vector<SDL_Event> events;
        bool down, held;
    } frames[] = {
        {{key(SDL_KEYDOWN)}, true, true},
        {{}, false, true},
        {{key(SDL_KEYDOWN, 1)}, true, true},  // A text field goes on as the system repeats.
        {{key(SDL_KEYUP)}, false, false},
        {{key(SDL_KEYDOWN), key(SDL_KEYUP)}, true, true},  // Let go within its frame, it still counts there.
        {{}, false, false},
        {{key(SDL_KEYDOWN)}, true, true},
        {{focusLost}, false, false},
    };
    for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
        // Passed in by hand, because Frame takes an initializer list and a vector cannot become
        // one.
        for (const SDL_Event& event : frames[frame].events) input.Handle(event);
        Frame();
        EXPECT_EQ(Input::KeyDown(Key::Right), frames[frame].down) << frame;
        EXPECT_EQ(Input::KeyHeld(Key::Right), frames[frame].held) << frame;
    }
}

}  // namespace
}  // namespace Engine
