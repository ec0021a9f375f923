#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "entities/behaviours/ProducerBehaviour.h"
#include "framework/Messenger.h"
#include "framework/ResourceManager.h"
#include "messages/UIMessages.h"
#include "play/script/PlaySession.h"
#include "presentation/effects/GradientLerp.h"
#include "presentation/effects/ParticleKiller.h"
#include "presentation/effects/PositionAtFarFrustum.h"
#include "presentation/effects/Rotate.h"
#include "presentation/effects/WindmillAnimator.h"
#include "support/LogCapture.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace Corvane {
namespace {

TEST(SceneEffectsTest, CameraEffectsFollowTheDeviceAndTheScreen) {
    const std::pair<const char*, std::string> devices[] = {
        {"Desktop", "curves bloom antialiasing"}, {"iPhone5,1", "curves"}, {"Unknown", ""}};
    for (const auto& [device, inPlay] : devices) {
        Play::PlaySession game({.device = device});
        const Camera& camera = *Scenes::FindComponent<Bloom>(true)->GetComponent<Camera>();
        const auto effectsOn = [&](UIPanelType screen) {
            Messenger::Dispatch(NEnterPanel{screen});
            return std::string(camera.GetComponent<ColorCorrectionCurves>()->Enabled() ? "curves" : "") +
                   (camera.GetComponent<Bloom>()->Enabled() ? " bloom" : "") +
                   (camera.GetComponent<Antialiasing>()->Enabled() ? " antialiasing" : "");
        };
        using enum UIPanelType;
        for (const UIPanelType menu : {TUTORIAL, MENU, MENU_PAUSE, GAME_OVER}) {
            EXPECT_EQ(effectsOn(DEFAULT), inPlay) << device;
            EXPECT_EQ(effectsOn(menu), "") << device;
        }
    }
}

struct PlantEffectsTest : testing::Test {
    ProducerBehaviour& LoadPlant(EntityType type, bool on) {
        Testing::TestLevel board;
        auto& plant = board.Add<ProducerDefinition>(type, {2, 2});
        plant.SetMaxProduction(100);
        plant.SetOn(on);
        game.Start();
        game.LoadText(board.Text());
        return *Scenes::FindComponent<ProducerBehaviour>();
    }

    Play::PlaySession game;
};

TEST_F(PlantEffectsTest, ADamsWaterFlowsWhileItIsOn) {
    ProducerBehaviour& dam = LoadPlant(EntityTypes::HydroPlant, true);
    const auto& water = *dam.Object().GetComponentInChildren<ParticleSystem>();
    EXPECT_GT(water.ParticleCount(), 0);

    for (const bool on : {false, true}) {
        dam.Data().SetOn(on);
        EXPECT_EQ(water.emissionEnabled, on);
    }
    EXPECT_EQ(
        LoadPlant(EntityTypes::HydroPlant, false).Object().GetComponentInChildren<ParticleSystem>()->ParticleCount(),
        0);
}

TEST_F(PlantEffectsTest, ARotorRunsUpToItsPlantsOutputAndDownAgain) {
    ProducerBehaviour& turbine = LoadPlant(EntityTypes::WindPlant, false);
    const auto& animator = *turbine.GetComponent<Assets::Visuals::Scripts::WindmillAnimator>();
    const auto turnInAFrame = [&] {
        const Vec3 before = animator.rotatables.front()->Up();
        game.Frames();
        return glm::distance(before, animator.rotatables.front()->Up()) * radToDeg;
    };
    EXPECT_EQ(turnInAFrame(), 0);

    turbine.Data().SetOn(true);
    turbine.Data().SetProductionPercentage(0.5f);
    EXPECT_NEAR(turnInAFrame(), animator.accelleration / 60, 0.001f);
    game.Wait(3);
    EXPECT_NEAR(turnInAFrame(), animator.maxRotationSpeed * 0.5f / 60, 0.01f);

    turbine.Data().SetOn(false);
    EXPECT_GT(turnInAFrame(), 1);
    game.Wait(3);
    EXPECT_EQ(turnInAFrame(), 0);
}

TEST(SceneEffectsTest, APaneFillsThePictureAlsoAfterAResize) {
    HeadlessRun run;
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.isMain = true;
    SceneObject& pane = camera.Object().AddChild("Pane");
    pane.SetLocalEulerAngles({-90, 0, 0});
    pane.AddComponent<PositionAtFarFrustum>().isNearPlane = true;
    for (const glm::ivec2& size : {glm::ivec2{1280, 720}, {400, 300}}) {
        run.host.screenSize = size;
        run.Frames();
        EXPECT_LT(glm::distance(camera.WorldToViewportPoint(pane.TransformPoint({5, 0, 5})), Vec3{1, 1, 0.31f}), 1e-4f);
    }
}

TEST(SceneEffectsTest, ObjectsTurnRemoveThemselvesAndChangeColour) {
    HeadlessRun run;
    const Support::LogCapture log;
    const Ref<SceneObject> puff = SceneObject::Create("Puff"), bare = SceneObject::Create("Bare");
    puff->AddComponent<ParticleKiller>().particles = puff->AddComponent<ParticleSystem>();
    bare->AddComponent<ParticleKiller>();
    bare->AddComponent<Rotate>();

    run.Wait(0.9);
    EXPECT_TRUE(puff);
    EXPECT_NEAR(bare->EulerAngles().y, 90, 0.1f);
    run.Wait(0.2);
    EXPECT_FALSE(puff);
    EXPECT_THAT(log.problems, testing::HasSubstr("No particle component on Bare."));

    const MeshRenderer& backdrop = MeshRenderer::Attach(*bare, nullptr, Material::Backdrop({}, {}));
    auto& colors = bare->AddComponent<GradientLerp>();
    colors.bottomGradient = {{{Color::Black(), 0}, {Color::White(), 1}}};
    colors.OnCameraMove(0.25f);
    EXPECT_EQ(backdrop.overrides.GetColor("_BtmColor").r, 0.25f);
    EXPECT_EQ(backdrop.sharedMaterial->GetColor("_BtmColor"), Color::Black());
}

TEST(SceneEffectsTest, ATornadosDustSwirlsRoundItsFoot) {
    Play::PlaySession game;
    game.Start();
    SceneObject& tornado = SceneObject::Instantiate(Managers::ResourceManager::LoadTemplate("Tornado"));
    const SceneObject& dust = *tornado.Find("Dust");
    game.Wait(0.9);
    EXPECT_NEAR(dust.EulerAngles().y, 90, 1);
    EXPECT_FALSE(dust.GetComponent<ParticleSystem>()->worldSpace) << "Dust left behind would not turn";
}

}  // namespace
}  // namespace Corvane
