/*
 * Builds the interface scene: first the sprite cache, then the panels under one shared parent.
 * Their order of creation is their order of drawing, so moving a call changes what covers what.
 */
#include "content/scenes/UIScene.h"

#include "content/community/CommunityScreen.h"
#include "content/dev/DeveloperScreen.h"
#include "content/editor/EditorScreen.h"
#include "content/hud/HudScreens.h"
#include "content/kit/DialogScreen.h"
#include "content/menu/MenuScreens.h"
#include "content/services/ServicesScreen.h"
#include "engine/platform/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "framework/DevelopmentBuild.h"
#include "framework/ResourceManager.h"
#include "framework/SpriteCacher.h"
#include "ui/RetinaUi.h"

namespace Corvane::Content {
namespace {

// All drawings, and the thumbnails. None of them is painted before it is shown.
void FillSpriteCache(SpriteCacher& cache) {
    for (const TextAsset& drawing : Resources::LoadAllTexts("Sprites")) {
        cache.sprites.push_back(ResourceManager::LoadSprite(drawing.name));
    }
    for (const std::string& name : Resources::Names<Sprite>("Sprites/")) {
        cache.sprites.push_back(ResourceManager::LoadSprite(name));
    }
    // A failed load leaves a null in the list; they are all dropped here in one go.
    std::erase(cache.sprites, nullptr);
}

void BuildUIScene() {
    SceneObject& root = SceneObject::Create("UI");
    FillSpriteCache(root.AddComponent<SpriteCacher>());
    root.AddComponent<RetinaUi>();

    // From the bottom up: a later screen is drawn over an earlier one.
    SceneObject& screenSpace = root.AddChild("ScreenSpace");
    BuildNotificationPanel(screenSpace);
    BuildDefaultPanel(screenSpace);
    BuildInfoPanels(screenSpace);
    BuildEditorScreen(screenSpace);

    BuildTutorialPanel(screenSpace);
    BuildEventCardWindow(screenSpace);
    BuildPausePanel(screenSpace);
    BuildGameOverPanel(screenSpace);
    BuildVotePanel(screenSpace);

    BuildNodeMapPanel(screenSpace);
    BuildLanguagePanel(screenSpace);
    BuildCommunityPanel(screenSpace);
    BuildPrivacyPanel(screenSpace);

    // Follows the other panels, so it covers them all; only the developer aids can lie over it.
    BuildModalWindow(screenSpace);
    // This screen and the next take no parent, so the order within ScreenSpace does not place
    // them.
    BuildServicesScreen();
    BuildDialogScreen();
    // The condition is settled at compile time, so other builds never run this call, though it
    // must still compile there.
    if constexpr (isDevelopmentBuild) BuildDeveloperAids(screenSpace);
}

}  // namespace

void RegisterUIScene() {
    Scenes::Register("UI", BuildUIScene);
}

}  // namespace Corvane::Content
