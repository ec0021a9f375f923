/*
 * Sends made-up SDL mouse and key events through a DesktopInput and checks what the box on the
 * board, the input router, a selected entry and the controls of the interface hear of them. Frame
 * carries the events of the tests: it hands them to the input, advances it by a sixtieth of a
 * second and lets the game run, so a test reads results after the game has reacted. The listeners
 * append what they hear to a string, and Take hands it over and empties it, so an expectation
 * covers what came since the last Take. Places are in window units with y from the top, not in
 * pixels.
 */
#include "engine/host/desktop/DesktopInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "framework/PlexaTime.h"
#include "online/social/SocialButtons.h"
#include "support/TouchScreen.h"
#include "ui/UIButton.h"
#include "ui/input/WorldRaycaster.h"
#include "ui/widgets/SceneWidgets.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

namespace Corvane {
namespace {

// One of these sits on the box and one on the input router, so the same press can be compared in
// both places. Down, up and click are noted with the pointer id, enter and exit without it.
struct Witness : Component,
                 PointerEnterHandler,
                 PointerExitHandler,
                 PointerDownHandler,
                 PointerUpHandler,
                 PointerClickHandler {
    void OnPointerEnter(PointerEventData& /*data*/) override { heard += "enter "; }
    void OnPointerExit(PointerEventData& /*data*/) override { heard += "exit "; }
    void OnPointerDown(PointerEventData& data) override { Hear("down", data); }
    void OnPointerUp(PointerEventData& data) override { Hear("up", data); }
    void OnPointerClick(PointerEventData& data) override { Hear("click", data); }

    void Hear(std::string_view what, const PointerEventData& data) {
        // The closing space keeps the words apart as they pile up, so a left click reads "down-1
        // up-1 click-1 ". The minus belongs to the id.
        heard += fmt::format("{}{} ", what, data.pointerId);
    }
    std::string Take() { return std::exchange(heard, {}); }
    std::string heard;
};

// A menu entry that the keys are on.
struct Entry : Component, MoveHandler, SubmitHandler, CancelHandler {
    void OnMove(MoveEventData& data) override {
        heard += fmt::format("move {},{} ", data.direction.x, data.direction.y);
        // Noted as the move arrives, so the difference between neighbours is the time the module
        // let pass between two repeats.
        moves.push_back(Time::RealTime());
    }
    void OnSubmit(EventData& /*data*/) override { heard += "submit "; }
    void OnCancel(EventData& /*data*/) override { heard += "cancel "; }

    std::string Take() { return std::exchange(heard, {}); }
    std::string heard;
    std::vector<double> moves;  // When.
};

// A message button such as the one that accepts the terms.
struct MessageButton : UIButton {
    Envelope CreateMessage(const PointerEventData& /*pointerData*/) override {
        // Counts when the message is run, not when it is made, so a message that is built but not
        // carried out leaves sent at 0. The closure points at this button, which has to outlive
        // it.
        return [this] { ++sent; };
    }
    int sent = 0;
};

// The real mouse of a window on a display with two pixels to each of its units, over a board with one box in the
// middle.
struct DesktopPointerTest : testing::Test, TouchScreen {
    // Window and screen differ by a factor of two on both axes, so a place that is not converted
    // between them misses its target.
    DesktopPointerTest() : TouchScreen({1280, 720}) {
        mouse.windowSize = {640, 360};
        mouse.pixelSize = {1280, 720};
        board.AddComponent<Camera>();
        board.AddComponent<InputSystem::WorldRaycaster>();
    }

    // The events of one call are all handled before the input advances, so they fall into the same
    // frame. Events that the game must see one after the other need a call each. An empty list
    // just lets time pass.
    void Frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) mouse.Handle(event);
        mouse.Advance(1.0f / 60);
        run.Frames();
    }
    static SDL_Event ButtonEvent(Uint32 type, Uint8 button, Vec2 place) {
        // SDL_Event is a union whose members begin with the type, so filling in the button member
        // is enough to tell what kind of event it is. The casts cut off fractions of a unit.
        return {.button = {.type = type, .button = button, .x = int(place.x), .y = int(place.y)}};
    }
    void MoveTo(Vec2 place) { Frame({{.motion = {.type = SDL_MOUSEMOTION, .x = int(place.x), .y = int(place.y)}}}); }
    // Press and release go in separate frames. No motion is sent before them, so the pointer has
    // to take its place from the button event itself.
    void Click(Uint8 button, Vec2 place) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            Frame({{.button = {.type = type, .button = button, .x = int(place.x), .y = int(place.y)}}});
        }
    }

    // Down and up, with ten moves of the mouse between them.
    void Drag(Uint8 button, Vec2 from, Vec2 to) {
        Frame({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = int(from.x), .y = int(from.y)}}});
        // Starts at step 1, since the press was already at the start. A drag over 30 units moves
        // by 3 at a time. Without the cast to float the division would give 0 up to the last step,
        // and the mouse would jump.
        for (int step = 1; step <= 10; ++step) MoveTo(Lerp(from, to, float(step) / 10));
        Frame({{.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .x = int(to.x), .y = int(to.y)}}});
    }
    // Fields that are not named are zero, so the event does not count as one of the system's own
    // key repeats. Repeats in these tests have to come from the module.
    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) { return {.key = {.type = type, .keysym = {.sym = key}}}; }
    // Runs frames without events, so whatever key or button went down before stays down. It ends
    // with the first frame that reaches the time and can overrun by a part of a frame. The loop
    // relies on the frames to move RealTime on.
    void Hold(double seconds) {
        const double end = Time::RealTime() + seconds;
        while (Time::RealTime() < end) Frame({});
    }
    // The place in the window that the mouse reports for a pixel of the screen.
    static Vec2 InWindow(Vec2 pixel) { return {pixel.x / 2, (720 - pixel.y) / 2}; }

    // The middle of the 640 by 360 window. The other place is near the upper left corner, well off
    // the box.
    static constexpr Vec2 onTheBox{320, 180};
    static constexpr Vec2 aside{40, 40};
    DesktopInput mouse;
    // Members are set up in the order they stand in, and these lean on each other: the board has
    // to come before the box object, and that before its collider and witness.
    SceneObject& board = SceneObject::Create("Board");
    SceneObject& boxObject = board.AddChild("Box", {0, 0, 10});
    BoxCollider& collider = boxObject.AddComponent<BoxCollider>();
    Witness& box = boxObject.AddComponent<Witness>();
    Witness& router = input.AddComponent<Witness>();
    // Taken without a check, so the input object must already carry the module when the fixture is
    // built.
    InputSystem::DesktopPointerModule& module = *input.GetComponent<InputSystem::DesktopPointerModule>();
};

TEST_F(DesktopPointerTest, EachButtonPressesAndClicksWhatIsUnderThePointer) {
    MoveTo(onTheBox);
    // Drops the "enter " of the move, so that the comparison below starts with the press.
    box.Take();
    const struct {
        Uint8 button;
        // The ids are not SDL's button numbers with a minus: SDL counts the middle button as 2 and
        // the right one as 3.
        int id;
    } buttons[] = {{SDL_BUTTON_LEFT, -1}, {SDL_BUTTON_RIGHT, -2}, {SDL_BUTTON_MIDDLE, -3}};
    for (const auto& [button, id] : buttons) {
        Click(button, onTheBox);
        const std::string heard = fmt::format("down{0} up{0} click{0} ", id);
        // Compared as a whole, so an extra enter or exit between the clicks would fail too.
        EXPECT_EQ(box.Take(), heard);
        EXPECT_EQ(router.Take(), heard) << "a mouse button that is lifted has not left the box";
    }

    Click(SDL_BUTTON_RIGHT, aside);
    // With nothing under the pointer the router still hears the whole click, while the box learns
    // just that the pointer has gone.
    EXPECT_EQ(router.Take(), "down-2 up-2 click-2 ");
    EXPECT_EQ(box.Take(), "exit ");
}

TEST_F(DesktopPointerTest, ThePointerEntersAndLeavesAlsoWhileAButtonIsDown) {
    MoveTo(aside);
    MoveTo(onTheBox);
    EXPECT_EQ(box.Take(), "enter ");
    // A step within the box. A second "enter " from it would show up in the next Take.
    MoveTo(onTheBox + Vec2{1, 0});
    MoveTo(aside);
    EXPECT_EQ(box.Take(), "exit ");

    // The press begins beside the box, so the box hears the pointer come and go but no down or up.
    // Those reach the router.
    Frame({ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, aside)});
    MoveTo(onTheBox);
    EXPECT_EQ(box.Take(), "enter ");
    MoveTo(aside);
    EXPECT_EQ(box.Take(), "exit ");
    Frame({ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, aside)});
    EXPECT_EQ(router.Take(), "down-2 up-2 click-2 ");

    // The mouse comes to the box in the very frame in which it presses it.
    Frame({{.motion = {.type = SDL_MOUSEMOTION, .x = 320, .y = 180}},
           ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, onTheBox)});
    // The order matters: the box is entered before it is pressed, even when both events arrive in
    // one frame.
    EXPECT_EQ(box.Take(), "enter down-1 ");
    Frame({ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, onTheBox)});
    EXPECT_EQ(box.Take(), "up-1 click-1 ");
}

TEST_F(DesktopPointerTest, AHeldArrowMovesAtOnceAgainAfterTheDelayAndThenAtTheRate) {
    Entry& entry = SceneObject::Create("Entry").AddComponent<Entry>();
    EventSystem::SetSelected(&entry.Object());
    constexpr double frame = 1.0 / 60;
    // Index 0 would reach before the first move, and the vector does not check, so there must be
    // at least move + 1 entries.
    const auto after = [&](std::size_t move) { return entry.moves[move] - entry.moves[move - 1]; };
    // The first pair is the module's own, copied here before the loop overwrites it. With the
    // second, the moves are due at about 0, 0.2, 0.45 and 0.7 seconds.
    const struct {
        float delay, rate;
    } settings[] = {{module.repeatDelay, module.inputActionsPerSecond}, {0.2f, 4}};
    for (const auto& [delay, rate] : settings) {
        module.repeatDelay = delay;
        module.inputActionsPerSecond = rate;
        entry.moves.clear();
        Frame({KeyEvent(SDL_KEYDOWN, SDLK_RIGHT)});
        Hold(1.5);
        Frame({KeyEvent(SDL_KEYUP, SDLK_RIGHT)});
        const std::size_t held = entry.moves.size();
        Hold(1);
        EXPECT_EQ(entry.moves.size(), held) << "a key that is let go stops";
        ASSERT_GE(held, 3);
        // A repeat has to wait for a frame, so it may be late by up to one but not early. The
        // middle of that span with half a frame either way says so: for a delay of 0.2 the gap may
        // be 0.2 to 0.2167 seconds.
        EXPECT_NEAR(after(1), delay + frame / 2, frame / 2 + 1e-6) << delay;
        for (std::size_t move = 2; move < held; ++move)
            EXPECT_NEAR(after(move), 1 / rate + frame / 2, frame / 2 + 1e-6);
    }

    // Round a corner: the new way goes at the rate, without the delay.
    entry.moves.clear();
    // Throws away what the loop above made the entry hear.
    entry.Take();
    Frame({KeyEvent(SDL_KEYDOWN, SDLK_RIGHT)});
    // One key goes up and the other down in the same frame, so no frame passes without a
    // direction.
    Frame({KeyEvent(SDL_KEYUP, SDLK_RIGHT), KeyEvent(SDL_KEYDOWN, SDLK_UP)});
    // The rate is still 4 from the last settings, so the move up is due after 0.25 seconds.
    // Holding for 0.3 leaves room for it but not for a third move.
    Hold(0.3);
    Frame({KeyEvent(SDL_KEYUP, SDLK_UP)});
    // Stops here on a mismatch, since the next line needs two recorded moves.
    ASSERT_EQ(entry.Take(), "move 1,0 move 0,1 ");
    EXPECT_NEAR(after(1), 1 / module.inputActionsPerSecond + frame / 2, frame / 2 + 1e-6);
}

TEST_F(DesktopPointerTest, TheNavigationSettingsNameTheAxesAndButtonsThatTheKeysWork) {
    Entry& entry = SceneObject::Create("Entry").AddComponent<Entry>();
    const std::map<std::string, std::function<void()>> settings{
        {"as they come", [] {}},
        {"axes swapped", [&] { std::swap(module.horizontalAxis, module.verticalAxis); }},
        {"buttons swapped", [&] { std::swap(module.submitButton, module.cancelButton); }},
        {"no such names", [&] { module.horizontalAxis = module.verticalAxis = module.submitButton = "Jump"; }},
    };
    // With the axes swapped, the right key gives 1 on what is now the vertical axis, and the down
    // key gives -1 on the horizontal one. In the last case the keys do not work "Jump", and the
    // cancel button alone keeps its name.
    const std::map<std::string, std::string> heard{
        {"as they come", "move 1,0 move 0,-1 submit cancel "},
        {"axes swapped", "move 0,1 move -1,0 submit cancel "},
        {"buttons swapped", "move 1,0 move 0,-1 cancel submit "},
        {"no such names", "cancel "},
    };
    for (const auto& [name, set] : settings) {
        // Set anew in each round, or a swap from the round before would carry over into this one.
        module.horizontalAxis = "Horizontal";
        module.verticalAxis = "Vertical";
        module.submitButton = "Submit";
        module.cancelButton = "Cancel";
        set();
        EventSystem::SetSelected(&entry.Object());
        for (const SDL_Keycode key : {SDLK_RIGHT, SDLK_DOWN, SDLK_RETURN, SDLK_ESCAPE}) {
            // Down and up in one frame: even the shortest press must be heard, and heard once.
            Frame({KeyEvent(SDL_KEYDOWN, key), KeyEvent(SDL_KEYUP, key)});
            // A new direction that follows closely on another waits for the rate, so the keys are
            // spaced out.
            Hold(0.5);
        }
        EXPECT_EQ(entry.Take(), heard.at(name)) << name;
    }
}

// As on any desktop, the right and middle buttons neither press, drag nor click a control, nor do they select a text
// field; the board and the input router still hear every button (above).
TEST_F(DesktopPointerTest, OnlyTheLeftButtonWorksTheControlsOfTheInterface) {
    using Content::Ui;
    Deployment::Set("siblingStoreLink", "https://example.org/other-app");
    // The frames let the layout settle before the middle is read. The result is converted from
    // pixels to the window: the middle of the screen, 640 by 360, becomes 320 by 180.
    const auto centered = [&](const Ui& element) {
        element.Centered();
        run.Frames();
        return InWindow(Middle(element));
    };
    // Each entry builds its control in the panel it is given, works it with the button and returns
    // whether it answered. Where clicks are counted, one that is heard twice does not pass as an
    // answer.
    const std::map<std::string, std::function<bool(const Ui& panel, Uint8 button)>> controls{
        {"button",
         [&](const Ui& panel, Uint8 button) {
             int clicks = 0;
             const Ui control = panel.PrimaryButton("Button", "Go").OnClick([&] { ++clicks; });
             Click(button, centered(control));
             return clicks == 1;
         }},
        {"message button",
         [&](const Ui& panel, Uint8 button) {
             const Ui control = panel.PrimaryButton("Accept", "Accept");
             const auto& accept = control.Add<MessageButton>();
             Click(button, centered(control));
             return accept.sent == 1;
         }},
        {"pressed look",
         [&](const Ui& panel, Uint8 button) {
             const Ui control = panel.PrimaryButton("Button", "Go");
             const Vec2 place = centered(control);
             // The look has to be read between press and release, so this is not a Click. The
             // release still follows, or the button would stay down for the next control.
             Frame({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = int(place.x), .y = int(place.y)}}});
             const bool pressed = control.Get<Button>().Pressure() > 0;
             Frame({{.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .x = int(place.x), .y = int(place.y)}}});
             return pressed;
         }},
        {"pause button",
         [&](const Ui& panel, Uint8 button) {
             // Sets time going first, so that a pause found afterwards comes from this click.
             PlexaTime::Start();
             Click(button, centered(panel.PrimaryButton("Pause", "Pause").With<PauseGame>()));
             return PlexaTime::paused();
         }},
        {"banner",
         [&](const Ui& panel, Uint8 button) {
             // The list belongs to the run and not to the panel, so it would add up from one press
             // to the next.
             run.host.openedUrls.clear();
             Click(button, centered(panel.Box("Banner", Color::White()).Size(100, 100).With<zubBanner>()));
             return run.host.openedUrls.size() == 1;
         }},
        {"slider",
         [&](const Ui& panel, Uint8 button) {
             int changes = 0;
             const Ui control = panel.Slider("Slider", 0, 100).Width(400);
             control.Get<Slider>().onValueChanged.Add([&](float /*value*/) { ++changes; });
             const Vec2 middle = centered(control);
             // Begins off the middle and moves on by 3 units at a time. One change of the value is
             // enough, as a drag may pass through several.
             Drag(button, middle + Vec2{50, 0}, middle + Vec2{80, 0});
             return changes > 0;
         }},
        {"list",
         [&](const Ui& panel, Uint8 button) {
             const Ui list = panel.ScrollList("List", Vertical, 0).Size(200, 200);
             const Ui content = list["Viewport/Content"];
             // Enough rows to be longer than the view, or there would be nothing to scroll.
             for (int row = 0; row < 30; ++row) content.PrimaryButton("Row", "Row");
             const Vec2 middle = centered(list);
             // In the window y grows downwards, so this pulls the content up, away from its start.
             Drag(button, middle, middle - Vec2{0, 50});
             return content.GetRect().AnchoredPosition().y != 0;
         }},
        {"text field",
         [&](const Ui& panel, Uint8 button) {
             const Ui field = panel.TextInput("Field").Width(200);
             Click(button, centered(field));
             return field.Get<TextField>().IsFocused();
         }},
    };
    for (const auto& [name, answers] : controls) {
        // The left button comes last and must be answered. That shows the control was really under
        // the pointer, without which the silence of the other two would prove nothing.
        const std::pair<Uint8, bool> presses[] = {
            {SDL_BUTTON_RIGHT, false}, {SDL_BUTTON_MIDDLE, false}, {SDL_BUTTON_LEFT, true}};
        for (const auto& [button, answered] : presses) {
            // A new panel for each press, so that focus, scrolling or a held look cannot pass from
            // one button to the next. The frames after Destroy let it go before another is built.
            const Ui panel = Ui::Screen(screen.Object(), name);
            run.Frames();
            // Cast because a Uint8 would be printed as a character.
            EXPECT_EQ(answers(panel, button), answered) << name << " and button " << int(button);
            panel.Object().Destroy();
            run.Frames();
        }
    }
}

}  // namespace
}  // namespace Corvane
