/*
 * Checks the path of a press from the input queue through raycasts and pointer modules to the
 * handlers. A witness component writes down each event it gets, and the tests compare that record
 * with the expected order. The fixture sets two boxes one behind the other in front of a camera,
 * so the name in a click tells which one the ray found. The last test does without the fixture and
 * starts a new headless run for each kind of device.
 */
#include "engine/render/Camera.h"
#include "support/TouchScreen.h"
#include "ui/input/PointerHandler.h"
#include "ui/input/WorldRaycaster.h"

#include <gmock/gmock.h>

namespace Corvane {
namespace {

struct Witness : Component,
                 PointerDownHandler,
                 PointerUpHandler,
                 PointerClickHandler,
                 PointerExitHandler,
                 PotentialDragHandler,
                 BeginDragHandler,
                 EndDragHandler,
                 DropHandler {
    void OnPointerDown(PointerEventData&) override { heard += "down "; }
    void OnPointerUp(PointerEventData&) override { heard += "up "; }
    void OnPointerClick(PointerEventData& data) override {
        // A press may hit nothing, and then the record reads "click:" with no name after it.
        heard += "click:" + (data.currentHit.object ? data.currentHit.object->name : "") + " ";
    }
    void OnPointerExit(PointerEventData&) override { heard += "exit "; }
    void OnPotentialDrag(PointerEventData&) override { heard += "grab "; }
    void OnBeginDrag(PointerEventData&) override { heard += "begin "; }
    void OnEndDrag(PointerEventData&) override { heard += "end "; }
    void OnDrop(PointerEventData&) override { heard += "drop "; }

    std::string Take() { return std::exchange(heard, {}); }
    std::string heard;
};

struct PointerTest : testing::Test, TouchScreen {
    PointerTest() {
        world.AddComponent<Camera>();
        // Both boxes lie on the line through the middle of the screen, so a ray there meets Near
        // at 10 before Far at 20. Near gets a layer of its own so that a mask can take it out of
        // the cast.
        world.AddChild("Far", {0, 0, 20}).AddComponent<BoxCollider>();
        world.AddChild("Near", {0, 0, 10}).AddComponent<BoxCollider>();
        world.Find("Near")->layer = 9;
    }

    static constexpr Vec2 middle{500, 250};
    // Must stay above the raycaster, whose initialiser adds a component to this object.
    SceneObject& world = SceneObject::Create("World");
    WorldRaycaster& raycaster = world.AddComponent<WorldRaycaster>();
};

TEST_F(PointerTest, TheModulesObjectHearsEveryPressWhateverWasHit) {
    // The witness sits on the object of the modules, not on a box or on the list. It still hears
    // the presses, with an empty name where the tap hit nothing.
    auto& witness = input.AddComponent<Witness>();
    Tap({10, 10});
    EXPECT_EQ(witness.Take(), "down up click: exit ");
    Tap(middle);
    EXPECT_EQ(witness.Take(), "down up click:Near exit ");
    // Only layer 0 is left in the mask, so the ray passes Near, which is on layer 9, and finds
    // Far.
    raycaster.eventMask = LayerBit(0);
    Tap(middle);
    EXPECT_EQ(witness.Take(), "down up click:Far exit ");

    screen.ScrollList("List", Vertical);
    // A stroke over a list is no click. The witness hears the grab, the drop and the end, but no
    // begin.
    Slide(middle, {500, 300});
    Release({500, 300});
    EXPECT_EQ(witness.Take(), "down grab up drop end exit ");
}

TEST_F(PointerTest, LimitedCastKeepsItsNearestHit) {
    raycaster.SetRaycastLimit(1);
    // There is room for two results, so it is the limit of 1 and not the array that cuts the
    // count.
    std::array<RaycastResult, 2> results;
    PointerEventData pointer;
    pointer.position = middle;
    EXPECT_EQ(raycaster.Raycast(pointer, results), 1);
    // This cast finds nothing, and the hit of the one before must still be there to be read
    // afterwards.
    pointer.position = {};
    EXPECT_EQ(raycaster.Raycast(pointer, results), 0);
    EXPECT_EQ(raycaster.CurrentRaycastHit().collider->Object().name, "Near");
}

TEST_F(PointerTest, HandlerTellsTapsFromPans) {
    int clicks = 0;
    std::vector<float> pans;
    screen.Backdrop()
        .Add<PointerHandler>()
        .OnClick(&input, [&](PointerEventData&) { ++clicks; })
        .OnPan(&input, [&](Vec2 delta) { pans.push_back(delta.x); });

    // The finger goes from 500 to 530 and back. Ending at 510, 10 from the press, it still clicks;
    // ending at 511 it does not. The clicks are not reset between the rounds, so 1 is right in
    // both. The way out to 530 is reported as 0, and only the way back counts: 510 - 530 = -20.
    for (const float end : {510.0f, 511.0f}) {
        pans.clear();
        Press(middle);
        Move({530, 250});
        run.Frames();
        Move({end, 250});
        Release({end, 250});
        EXPECT_EQ(clicks, 1);
        EXPECT_THAT(pans, testing::ElementsAre(0, 0, end - 530));
    }
}

// Each module works where its device has what it reads, unless it is let work elsewhere; without a touch screen the
// mouse is the finger of the touch module.
TEST(PointerModulesTest, EachWorksOnTheDevicesItIsFor) {
    // The two texts are what the witness must hear for a press of the left mouse button and for
    // one of finger 0. An empty text means that no module took the press.
    const struct Device {
        std::string_view name;
        bool mouse, touch, allowMobile, allowStandalone;
        std::string_view click, tap;
    } devices[] = {
        {"desktop", true, false, false, false, "down up click: ", ""},
        {"phone", false, true, false, false, "", "down up click: exit "},
        {"phone, keys let work", false, true, true, false, "down up click: ", "down up click: exit "},
        {"mouse alone, fingers let work", false, false, false, true, "down up click: exit ", "down up click: exit "},
        {"neither", false, false, false, false, "", ""},
    };
    for (const Device& device : devices) {
        HeadlessRun run;
        run.host.hasMouse = device.mouse;
        run.host.hasTouch = device.touch;
        SceneObject& input = SceneObject::Create("Input");
        input.AddComponent<EventSystem>();
        input.AddComponent<DesktopPointerModule>().allowActivationOnMobileDevice = device.allowMobile;
        input.AddComponent<TouchPointerModule>().allowActivationOnStandalone = device.allowStandalone;
        auto& witness = input.AddComponent<Witness>();
        run.Frames();
        const auto tap = [&](int pointer) {
            for (const bool down : {true, false}) {
                // The mouse is moved along with every press, so a module that reads its position
                // finds it at the same point as the finger.
                InputQueue::Get().MoveMouse({10, 10});
                down ? InputQueue::Get().Press(pointer, {10, 10}) : InputQueue::Get().Release(pointer, {10, 10});
                run.Frames();
            }
            return witness.Take();
        };
        // The desktop module's click ends without an exit, as the mouse stays where it is. A press
        // taken by the touch module ends with one, even when it came from the mouse.
        EXPECT_EQ(tap(mouseLeftId), device.click) << device.name;
        EXPECT_EQ(tap(0), device.tap) << device.name;
    }
}

}  // namespace
}  // namespace Corvane
