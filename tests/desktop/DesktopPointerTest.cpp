#include "engine/host/desktop/DesktopInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "support/TouchScreen.h"
#include "ui/input/WorldRaycaster.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

namespace Corvane {
namespace {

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
        heard += fmt::format("{}{} ", what, data.pointerId);
    }
    std::string Take() { return std::exchange(heard, {}); }
    std::string heard;
};

// The real mouse of a window on a display with two pixels to each of its units, over a board with one box in the
// middle.
struct DesktopPointerTest : testing::Test, TouchScreen {
    DesktopPointerTest() : TouchScreen({1280, 720}) {
        mouse.windowSize = {640, 360};
        mouse.pixelSize = {1280, 720};
        board.AddComponent<Camera>();
        board.AddComponent<InputSystem::WorldRaycaster>();
    }

    void Frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) mouse.Handle(event);
        mouse.Advance(1.0f / 60);
        run.Frames();
    }
    void MoveTo(Vec2 place) { Frame({{.motion = {.type = SDL_MOUSEMOTION, .x = int(place.x), .y = int(place.y)}}}); }
    void Click(Uint8 button, Vec2 place) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            Frame({{.button = {.type = type, .button = button, .x = int(place.x), .y = int(place.y)}}});
        }
    }

    static constexpr Vec2 onTheBox{320, 180};
    static constexpr Vec2 aside{40, 40};
    DesktopInput mouse;
    SceneObject& board = SceneObject::Create("Board");
    SceneObject& boxObject = board.AddChild("Box", {0, 0, 10});
    BoxCollider& collider = boxObject.AddComponent<BoxCollider>();
    Witness& box = boxObject.AddComponent<Witness>();
    Witness& router = input.AddComponent<Witness>();
};

TEST_F(DesktopPointerTest, EachButtonPressesAndClicksWhatIsUnderThePointer) {
    MoveTo(onTheBox);
    box.Take();
    const struct {
        Uint8 button;
        int id;
    } buttons[] = {{SDL_BUTTON_LEFT, -1}, {SDL_BUTTON_RIGHT, -2}, {SDL_BUTTON_MIDDLE, -3}};
    for (const auto& [button, id] : buttons) {
        Click(button, onTheBox);
        const std::string heard = fmt::format("down{0} up{0} click{0} ", id);
        EXPECT_EQ(box.Take(), heard);
        EXPECT_EQ(router.Take(), heard) << "a mouse button that is lifted has not left the box";
    }

    Click(SDL_BUTTON_RIGHT, aside);
    EXPECT_EQ(router.Take(), "down-2 up-2 click-2 ");
    EXPECT_EQ(box.Take(), "exit ");
}

TEST_F(DesktopPointerTest, ThePointerEntersAndLeavesWhileNoButtonIsDown) {
    MoveTo(aside);
    MoveTo(onTheBox);
    EXPECT_EQ(box.Take(), "enter ");
    MoveTo(onTheBox + Vec2{1, 0});
    MoveTo(aside);
    EXPECT_EQ(box.Take(), "exit ");

    Frame({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 40, .y = 40}}});
    MoveTo(onTheBox);
    EXPECT_EQ(box.Take(), "") << "a pressed button drags, and hovers nothing";
    Frame({{.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT, .x = 320, .y = 180}}});
    EXPECT_EQ(box.Take(), "enter ");
    EXPECT_EQ(router.Take(), "down-2 up-2 ");
}

}  // namespace
}  // namespace Corvane
