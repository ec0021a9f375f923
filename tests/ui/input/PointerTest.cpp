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
        world.AddChild("Far", {0, 0, 20}).AddComponent<BoxCollider>();
        world.AddChild("Near", {0, 0, 10}).AddComponent<BoxCollider>();
        world.Find("Near")->layer = 9;
    }

    static constexpr Vec2 middle{500, 250};
    SceneObject& world = SceneObject::Create("World");
    WorldRaycaster& raycaster = world.AddComponent<WorldRaycaster>();
};

TEST_F(PointerTest, TheModulesObjectHearsEveryPressWhateverWasHit) {
    auto& witness = input.AddComponent<Witness>();
    Tap({10, 10});
    EXPECT_EQ(witness.Take(), "down up click: exit ");
    Tap(middle);
    EXPECT_EQ(witness.Take(), "down up click:Near exit ");
    raycaster.eventMask = LayerBit(0);
    Tap(middle);
    EXPECT_EQ(witness.Take(), "down up click:Far exit ");

    screen.ScrollList("List", Vertical);
    Slide(middle, {500, 300});
    Release({500, 300});
    EXPECT_EQ(witness.Take(), "down grab up drop end exit ");
}

TEST_F(PointerTest, LimitedCastKeepsItsNearestHit) {
    raycaster.SetRaycastLimit(1);
    std::array<RaycastResult, 2> results;
    PointerEventData pointer;
    pointer.position = middle;
    EXPECT_EQ(raycaster.Raycast(pointer, results), 1);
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

}  // namespace
}  // namespace Corvane
