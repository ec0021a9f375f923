#include "content/scenes/GameScene.h"

#include "app/AppFocusManager.h"
#include "app/AutoPlayer.h"
#include "app/GameBehaviour.h"
#include "app/SaveWarning.h"
#include "app/SceneLoader.h"
#include "content/effects/Weather.h"
#include "content/kit/ThemeColors.h"
#include "content/scenes/CameraRig.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "framework/ColorManager.h"
#include "framework/PlexaTime.h"
#include "online/LevelServer.h"
#include "online/links/LinkReceivers.h"

namespace Corvane::Content {

using namespace Engine;

namespace {

// From the camera's left, so that one wall of each house is bright, the other shaded, and shadows fall in plain view.
constexpr Vec3 sunAngles{46, 22, 0};
// Warm and strong, so that shaded walls keep their colour.
constexpr Color bouncedLight{0.64f, 0.61f, 0.58f};

void AddEffects(SceneObject& camera) {
    camera.AddComponent<Antialiasing>();
    camera.AddComponent<ColorCorrectionCurves>().saturation = 1.06f;
    camera.AddComponent<Bloom>();
}

Light& AddSun() {
    SceneObject& sun = SceneObject::Create("Sun");
    sun.SetLocalEulerAngles(sunAngles);
    auto& light = sun.AddComponent<Light>();
    light.groundColor = bouncedLight;
    return light;
}

GameBehaviour& AddBootObject() {
    SceneObject& boot = SceneObject::Create("Game");
    ApplyTheme(boot.AddComponent<ColorManager>());
    boot.AddComponent<PlexaTimeBehaviour>();
    boot.AddComponent<SceneLoader>();
    boot.AddComponent<SaveWarning>();
    boot.AddComponent<LevelServer>();
    return boot.AddComponent<GameBehaviour>();
}

void AddStage() {
    Camera& camera = BuildCameraRig();
    AddEffects(camera.Object());
    AddWeather(AddSun(), camera);
}

void AddLinkReceivers() {
    SceneObject& links = SceneObject::Create("Links");
    links.AddComponent<FirebaseLinks>();
    auto& deep = links.AddComponent<Deeplinks>();
    Links::Subscribe(Links::Kind::Deep, &deep, [&deep](const std::string& url) { deep.onDeeplink(url); });
}

void BuildGameScene() {
    AddStage();
    AddBootObject().Object().AddComponent<AppFocusManager>();
    AddLinkReceivers();
}

// A change of focus does not pause it: nobody would be there to press Continue.
void BuildDemoScene() {
    AddStage();
    AddBootObject().opensOnMenu = false;
    SceneObject::Create("AutoPlayer").AddComponent<AutoPlayer>();
}

}  // namespace

void RegisterGameScene() {
    Scenes::Register("Game", BuildGameScene);
    Scenes::Register("Demo", BuildDemoScene);
}

}  // namespace Corvane::Content
