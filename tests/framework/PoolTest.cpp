/*
 * Checks object pools, the assembler for scene objects and the host that runs delayed actions. A
 * pool is filled, spawns from its stock and takes objects back by Despawn or Reset. The fixture
 * captures the log, so refusals and the creation of a temporary host can be read as text.
 */
#include "engine/host/HeadlessRun.h"
#include "framework/CoroutineHelper.h"
#include "framework/GOAssembler.h"
#include "framework/PoolManager.h"
#include "support/AllocationCounter.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace PlexaGames {
namespace {

using namespace Engine;
using testing::HasSubstr;

// Keeps every switch on and off, so an extra call shows as well as a missing one.
struct Job : IPoolable {
    void OnEnable() override { history += '+'; }
    void OnDisable() override { history += '-'; }
    void OnDestroy() override {}
    std::string history;
};

struct PoolTest : testing::Test {
    // Declared before the run, so it is built first, destroyed last and hears everything the run
    // reports.
    Support::LogCapture log;
    HeadlessRun run;
};

TEST_F(PoolTest, FixedPoolHandsOutInTheOrderOfReturnWithoutAllocating) {
    PoolManager<int> pools;
    ObjectPool<Job>& pool = *pools.Add<Job>(7, 2, false);
    // A key that is taken is refused, and the pool already there stays as it is.
    EXPECT_EQ(pools.Add<Job>(7, 5, true), nullptr);
    pool.Fill();

    const Support::AllocationCounter allocations;
    Job* first = pool.Spawn();
    Job* second = pool.Spawn();
    EXPECT_EQ(pool.Spawn(), nullptr);
    pool.Despawn(second);
    // Returning an object twice must not queue it twice, or two callers would later share it.
    pool.Despawn(second);
    pool.Reset();
    // The second was returned before Reset brought back the first, so it is handed out first.
    EXPECT_EQ(pool.Spawn(), second);
    EXPECT_EQ(pool.Spawn(), first);
    EXPECT_EQ(allocations.Count(), 0u);
    // Fill, spawn, return, spawn. Neither the repeated Despawn nor Reset switched it off again.
    EXPECT_EQ(second->history, "-+-+");
    EXPECT_EQ(pools.ToString(),
              "PoolManager<int> Index: \n    7: ObjectPool<Job> Actives: 2/2 Deactives: 0/2 Grow: false\n");
}

TEST_F(PoolTest, SceneObjectsAreNumberedHiddenAndBroughtHome) {
    SceneObject& home = GOAssembler::Create().SetName("Home").SetPosition({5, 0, 0}).transform();
    ObjectPool<SceneObject> pool(&home, {}, 2, true);
    pool.Fill();
    EXPECT_EQ(pool.Spawn(), nullptr);
    EXPECT_THAT(log.problems, HasSubstr("without a template"));

    pool.SetTemplate({"Mast", [](SceneObject& mast) { mast.SetLocalPosition({1, 2, 3}); }});
    pool.Fill();
    EXPECT_FALSE(home.Find("Mast_1")->ActiveSelf());
    pool.Spawn();
    pool.Spawn();
    SceneObject& third = *pool.Spawn();
    // The stock held Mast_0 and Mast_1, so this one was made by growing. Spawning puts it at the
    // world's origin, in spite of its home at x = 5 and the position set by the template.
    EXPECT_EQ(std::tuple(third.name, third.ActiveSelf(), third.Position()), std::tuple("Mast_2", true, Vec3{}));
    third.SetParent(nullptr);
    // Brings back even an object that was moved out from under its home, and switches it off.
    pool.Reset();
    EXPECT_EQ(std::tuple(third.Parent(), third.ActiveSelf(), pool.Items()), std::tuple(&home, false, 3));
}

TEST_F(PoolTest, AssemblerReusesComponentsAndFailsOnWhatIsGone) {
    GOAssembler box = GOAssembler::Create().SetLayer("Cables").SetMaterial(nullptr, true).SetMaterial(nullptr, false);
    EXPECT_EQ(box.transform().layer, Layers::Cables);
    // Setting the material twice reuses the one renderer, and the later call decides about
    // shadows.
    EXPECT_EQ(box.transform().Components().size(), 1u);
    EXPECT_FALSE(box.GetComponent<MeshRenderer>()->receiveShadows);
    box.Dispose();
    EXPECT_EQ(box.sceneObject(), nullptr);
    EXPECT_ANY_THROW(box.SetName("Late"));
}

TEST_F(PoolTest, RoutineHostIsMadeOnceAndOutlivesASceneLoad) {
    std::string done;
    const auto first = Corvane::Run::After(0.5f, [&] { done += 'a'; });
    Corvane::Run::ExecuteWhenDone(first, [&] { done += 'b'; });
    // Aborted before its time, so c never appears, whereas b waits for the routine of a to end.
    Corvane::Run::After(0.5f, [&] { done += 'c'; })->Abort();
    Scenes::Register("Empty", [] {});
    // Replaces the scene while the routines are waiting, and their host has to live through it.
    Scenes::LoadAsync("Empty", LoadSceneMode::Single);
    run.Wait(1);
    EXPECT_EQ(done, "ab");
    EXPECT_EQ(Corvane::CoroutineHelper::instance().Object().name, "Temp Instance of Corvane.CoroutineHelper");
    // An exact match: the notice appears once although several routines were started.
    EXPECT_EQ(log.problems, "PlexaGames.SceneSingleton<CoroutineHelper>.MakeTemporary : No instance of "
                            "Corvane.CoroutineHelper, a temporary one is created.\n");
}

}  // namespace
}  // namespace PlexaGames
