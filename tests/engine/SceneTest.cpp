/*
 * Checks component life cycles, scene loading, transforms, physics queries and events in a
 * headless run. Diary writes each callback it receives into a list owned by the fixture, so a test
 * can compare the exact order of calls across frames. The physics and transform tests use
 * positions simple enough to work out by hand.
 */
#include "engine/scene/Scene.h"
#include "engine/host/HeadlessRun.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Event.h"
#include "engine/scene/Faults.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Holds the list by reference, so the list has to outlive the component.
class Diary : public Component {
public:
    explicit Diary(Calls& log) : calls(log) {}
    std::string mark;

private:
    void OnCreate() override { calls.push_back("create" + mark); }
    void OnEnable() override { calls.push_back("enable"); }
    void OnStart() override { calls.push_back("start"); }
    void OnUpdate() override { calls.push_back("update"); }
    void OnDisable() override { calls.push_back("disable"); }
    void OnDestroy() override { calls.push_back("destroy"); }

    Calls& calls;
};

struct Thrower : Component {
    void OnUpdate() override { throw std::runtime_error("on purpose"); }
};

// The phases are worked out at compile time from the callbacks a type overrides. Of Diary's six,
// only OnUpdate adds a bit.
static_assert(PhasesOf<Diary>::Value() == 1u << int(Phase::Update));
static_assert(PhasesOf<Thrower>::Value() == 1u << int(Phase::Update));
static_assert(PhasesOf<BoxCollider>::Value() == 0);

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f);
}

struct SceneTest : testing::Test {
    // Declared before the run, and so destroyed after it, since a Diary may still be alive when a
    // test ends.
    Calls calls;
    HeadlessRun run;
};

TEST_F(SceneTest, ComponentWaitsForItsObjectAndEndsWithTheFrame) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    // Under an inactive parent not even OnCreate is called.
    const Ref<Diary> diary = parent.AddChild("Child").AddComponent<Diary>(calls);
    run.Frames();
    EXPECT_TRUE(calls.empty());

    parent.SetActive(true);
    run.Frames();
    parent.SetActive(false);
    run.Frames();
    parent.SetActive(true);
    parent.Destroy();
    // Destroy takes effect at the end of the frame, so the object still gets one more update
    // before "disable" and "destroy".
    EXPECT_TRUE(diary);
    run.Frames();

    EXPECT_FALSE(diary);
    EXPECT_EQ(Scenes::ObjectCount(), 0u);
    // "start" appears once, although the component is enabled twice.
    EXPECT_THAT(
        calls, ElementsAre("create", "enable", "start", "update", "disable", "enable", "update", "disable", "destroy"));
}

TEST_F(SceneTest, SceneIsBuiltWholeAndLoadedOnlyAfterItsStarts) {
    // The mark is set after AddComponent and still shows up in "create!", so OnCreate waits until
    // the whole scene is built.
    Scenes::Register("Diary", [this] { SceneObject::Create("A").AddChild("B").AddComponent<Diary>(calls).mark = "!"; });
    const Scene& scene = Scenes::LoadAsync("Diary");
    EXPECT_FALSE(scene.IsLoaded());
    run.Frames();
    EXPECT_TRUE(scene.IsLoaded());
    EXPECT_THAT(calls, ElementsAre("create!", "enable", "start", "update"));
    EXPECT_EQ(Scenes::Find("B"), scene.Roots().at(0)->Find("B"));
    // A leading slash looks among the roots only, and B is a child of A.
    EXPECT_EQ(Scenes::Find("/B"), nullptr);
}

TEST_F(SceneTest, FailingCallbackDoesNotEndTheFrame) {
    SceneObject::Create("Bad").AddComponent<Thrower>();
    SceneObject::Create("Good").AddComponent<Diary>(calls);
    run.Frames();
    EXPECT_EQ(FaultCount(), 1);
    EXPECT_EQ(calls.back(), "update");
}

TEST_F(SceneTest, PosesFollowALeftHandedHierarchy) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.AddChild("Child", axisForward);
    ExpectNear(child.Position(), axisForward);
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3{2});
    // A quarter turn takes forward to the right, and the parent's scale doubles the distance of 1.
    ExpectNear(child.Position(), {2, 0, 0});
    child.SetParent(nullptr);
    // Detaching keeps the pose in the world, so the local position becomes the world one.
    ExpectNear(child.LocalPosition(), {2, 0, 0});
    ExpectNear(child.Forward(), axisRight);
    // Angles read back within 0 to 360: 315, not -45.
    ExpectNear(EulerAngles(Euler(40, 315, 10)), {40, 315, 10});
    ExpectNear(Euler(90, 0, 0) * axisForward, -axisUp);
}

TEST_F(SceneTest, RaysAndSpheresFindEnabledBoxesOnTheirLayers) {
    const auto boxAt = [](float z, int layer) -> BoxCollider& {
        SceneObject& object = SceneObject::Create("Box");
        object.layer = layer;
        object.SetPosition({0, 0, z});
        // The turn lays the 2-unit side along z, so a box at z = 5 reaches from 4 to 6.
        object.SetEulerAngles({0, 90, 0});
        return object.AddComponent<BoxCollider>(Vec3{2, 1, 1});
    };
    // The far box is made first, so the order of hits below cannot come from the order of
    // creation.
    BoxCollider& far = boxAt(9, 1);
    BoxCollider& near = boxAt(5, 2);

    std::vector<RaycastHit> hits;
    Physics::RaycastAll({}, hits);
    ASSERT_EQ(hits.size(), 2u);
    ExpectNear(hits[0].point, {0, 0, 4});
    ExpectNear(hits[0].normal, -axisForward);
    EXPECT_EQ(Physics::Raycast({}, infinity, LayerBit(1))->collider, &far);
    // The nearest face is at 4, just beyond this range.
    EXPECT_FALSE(Physics::Raycast({}, 3.9f));

    std::vector<BoxCollider*> found;
    // The sphere covers z from 5.5 to 7.5: it touches the near box, which ends at 6, but not the
    // far one, which begins at 8.
    Physics::OverlapSphere({0, 0, 6.5f}, 1, found);
    EXPECT_THAT(found, ElementsAre(&near));
    near.SetEnabled(false);
    EXPECT_EQ(Physics::Raycast({})->collider, &far);
}

TEST(Event, ChangesDuringACallAndDeadOwners) {
    Event<> event;
    std::string heard;
    Owner first;
    Owner removed;
    std::optional<Owner> dying{std::in_place};
    // The handler removes itself while running, then removes one later handler and ends the owner
    // of another; neither may still be called. The one it adds waits for the next call.
    event.Add(&first, [&] {
        heard += 'a';
        event.Remove(&first);
        event.Remove(&removed);
        dying.reset();
        event.Add([&] { heard += 'd'; });
    });
    event.Add(&removed, [&] { heard += 'b'; });
    event.Add(&*dying, [&] { heard += 'c'; });
    event();
    EXPECT_EQ(heard, "a");
    event();
    EXPECT_EQ(heard, "ad");
}

}  // namespace
}  // namespace Engine
