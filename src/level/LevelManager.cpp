/*
 * Turns a level name or a level text into the current level and takes it down again, telling the
 * other systems by messages. Both kinds pass through TakeOver, which parses the text before it
 * gives up the level in play, and then through Load, which fills in the state before announcing
 * it. Unloading runs the other way: listeners are told while the level is still there, and then
 * the state is cleared. The setup message has to arrive before the first load, because Load uses
 * the modules unchecked.
 */
#include "level/LevelManager.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/PerRun.h"
#include "framework/D.h"
#include "framework/Layers.h"
#include "framework/ResourceManager.h"
#include "framework/json/SerializationUtil.h"
#include "framework/localization/Loc.h"
#include "level/DefaultData.h"
#include "level/Level.h"
#include "level/LevelCheck.h"
#include "level/LocalizationHacks.h"
#include "level/save/SaveDataManager.h"
#include "messages/LevelResponseData.h"
#include "messages/ModuleRefs.h"
#include "messages/UIMessages.h"
#include "simulation/GridManager.h"
#include "simulation/HzMonitor.h"
#include "simulation/Simulator.h"

namespace Corvane::Managers {

namespace {

constexpr int gridMarkerCount = 32;

// The flag is static, so no manager's destruction resets it; a run that ended in a play-test would
// otherwise leave it true for the next.
const AtRunEnd forgetPlayTest([] { LevelManager::playFromEditor = false; });

// Catches the taps that hit nothing else.
void AddGround(SceneObject& root) {
    SceneObject& ground = root.AddChild("Ground");
    ground.layer = Layers::Ground;
    auto& collider = ground.AddComponent<BoxCollider>();
    // A flat sheet: with the centre at 0.5 it spans -499.5 to 500.5 in x and z.
    collider.size = {1000, 0, 1000};
    collider.center = {0.5f, 0, 0.5f};
}

// An empty name means that the level wants nothing here and passes silently, while a name without
// a template is warned about. Both give null, which the callers store and Discard accepts.
SceneObject* Instantiate(const std::string& name, SceneObject& parent) {
    if (name.empty()) return nullptr;
    if (const auto recipe = ResourceManager::LoadTemplate(name)) return &SceneObject::Instantiate(recipe, &parent);
    D::Warn("The level names a missing template:", name);
    return nullptr;
}

// The object lasts to the end of the frame, by when the next level may be there.
void Discard(Ref<SceneObject>& object) {
    // The reference is emptied first, so a second call finds null and does nothing.
    if (SceneObject* old = std::exchange(object, nullptr)) {
        old->SetActive(false);
        old->Destroy();
    }
}

void ShowPanel(UIPanelType type) {
    Messenger::Dispatch(CShowPanel{.panelType = type});
}

}  // namespace

// The scene references are bound once, so the root has to outlive the manager. Levels only change
// what hangs beneath them.
LevelManager::LevelManager(SceneObject& root)
    : parent(root), environment(root.AddChild("Environment")), tutorial(root.AddChild("Tutorial")),
      defaults(std::make_unique<DefaultData>()) {
    AddGround(root);
    Messenger::AddListener(this, &LevelManager::OnLoadLevel);
    Messenger::AddListener(this, &LevelManager::OnPlayLevel);
    Messenger::AddListener(this, &LevelManager::OnLevelLoading);
    Messenger::AddListener(this, &LevelManager::OnUnloadLevel);
    Messenger::AddListener(this, &LevelManager::OnLoadComunityLevel);
    Messenger::AddListener(this, &LevelManager::OnSetupComplete);
}

// Defined here, where DefaultData is a complete type, as the unique_ptr needs.
LevelManager::~LevelManager() = default;

void LevelManager::LoadDefaults() {
    const auto asset = ResourceManager::LoadData("defaults");
    // Without the asset the values from the constructor stay, and nothing is announced.
    if (!asset) return;
    *defaults = SerializationUtil::Deserialize<DefaultData>(asset->text);
    // Listeners get a pointer to the object owned here. A later call assigns into the same object,
    // so the pointer lasts as long as the manager.
    Messenger::Dispatch(NDefaultDataLoaded{defaults.get()});
}

void LevelManager::OnSetupComplete(const NSetupComplete& msg) {
    modules = msg.modules;
    modules->gridmanager->PoolGridMarkers(parent.AddChild("GridMarkers"), gridMarkerCount);
}

void LevelManager::OnLoadLevel(const CLoadLevel& msg) {
    const bool retry = msg.type == GenericStatus::CURRENT;
    if (retry && !levelJson.empty()) {
        // The arguments are copies: the unload inside TakeOver clears the response and the flag,
        // which are then set again from the Origin.
        LoadJsonLevel(levelJson, {comunityLevelResponseData, playFromEditor}, msg.showPauseMenu);
        return;
    }
    std::string name = retry ? currentLevelFilePath : msg.levelName;
    // A NEXT command that carries a name loads that name; the campaign order is asked only when
    // the name is empty.
    if (msg.type == GenericStatus::NEXT && name.empty()) {
        name = NextLevelName();
        if (name.empty()) return ReturnToMenu();
    }
    LoadLevelFromName(name);
    if (msg.showPauseMenu) ShowPanel(UIPanelType::MENU_PAUSE);
}

// Empty after the last level, before a closed gate, and after a level that is no part of the campaign.
std::string LevelManager::NextLevelName() const {
    const auto& levels = modules->saveData->LevelList();
    const std::optional<int> current = modules->saveData->IndexOf(currentLevelFilePath);
    if (!current) return {};
    const int next = *current + 1;
    // The index counts from 0, so with a cap of 10 the level at index 9 is followed by nothing. As
    // next is at least 1, a cap of 0 never matches.
    if (next == std::ssize(levels) || next == defaults->playableLevelsCap) return {};
    const int lastOpenGroup = SaveDataManager::getUnlockedGroups(SaveDataManager::GetTotalStars());
    // Whole division gives the group: if a group held 10 levels, index 20 would lie in group 2 and
    // need lastOpenGroup to be at least 2.
    if (defaults->unlockLevelsWithProgression && next / SaveDataManager::levelsPerGroup > lastOpenGroup) return {};
    return levels[static_cast<std::size_t>(next)]->fileName;
}

void LevelManager::OnLoadComunityLevel(const CLoadComunityLevel& msg) {
    if (msg.responseData) LoadJsonLevel(msg.responseData->data, {.response = msg.responseData}, true);
}

bool LevelManager::LoadLevelFromEditor(const std::string& json, bool showPauseMenu) {
    return LoadJsonLevel(json, {.editor = true}, showPauseMenu);
}

bool LevelManager::LoadLevelFromName(const std::string& name) {
    const auto asset = ResourceManager::LoadLevel(name);
    if (!asset) return false;
    // Copied now: it may be the very name that the unload clears.
    std::string fileName = name;
    // The empty Origin makes this neither a community level nor a play-test.
    const std::shared_ptr<Level> level = TakeOver(asset->text, {});
    if (!level) return false;
    // Set before Load, which copies it to the path that a retry and NextLevelName go by.
    level->fileName = std::move(fileName);
    // A retry looks at this text first, so one left over from an earlier level would be loaded in
    // place of this one.
    levelJson.clear();
    Load(level, false);
    return true;
}

bool LevelManager::LoadJsonLevel(std::string json, Origin origin, bool showPauseMenu) {
    const std::shared_ptr<Level> level = TakeOver(json, std::move(origin));
    if (!level) return false;
    // Stored only once the text is accepted, so a refused one does not displace the text that a
    // retry would use.
    levelJson = std::move(json);
    Load(level, true);
    if (showPauseMenu) ShowPanel(UIPanelType::MENU_PAUSE);
    return true;
}

// Reads a text and, only if it is a sound level, makes room for it.
std::shared_ptr<Level> LevelManager::TakeOver(const std::string& text, Origin origin) {
    std::shared_ptr<Level> level;
    try {
        // Only a LevelRefused is handled here. Any other exception goes on to the caller, still
        // before anything is unloaded.
        level = LevelCheck::Read(text);
    } catch (const LevelRefused& refusal) {
        refusal.Report();
        return nullptr;
    }
    if (IsLevelLoaded()) Messenger::Dispatch(CUnloadLevel{});
    // These two follow the unload because UnloadLevel resets them both.
    comunityLevelResponseData = std::move(origin.response);
    playFromEditor = origin.editor;
    return level;
}

void LevelManager::Load(std::shared_ptr<Level> level, bool customLevel) {
    Hacks::LocalizationHacks::SetLevel(level);
    Messenger::Dispatch(NLevelBeforeLoading{});

    // GetGrid and the other getters answer for the new level from here on, which CreateGridMesh
    // below relies on.
    currentLevel = level;
    level->isLoaded = true;
    currentLevelFilePath = level->fileName;
    modules->simulator->Dispose();
    // Already empty after an unload. When Load is called directly, an old plane would otherwise
    // stay in the scene with nothing referring to it.
    DisposeGrid();
    if (customLevel) {
        if (auto mesh = modules->gridmanager->CreateGridMesh(parent, GetGrid())) gridGO = mesh->sceneObject();
    }

    // The scenery is made in the first round, by this manager's own listener. Score and weather
    // start in the second, on a level that is already built.
    Messenger::Dispatch(NLevelLoading{level.get(), this});
    Messenger::Dispatch(NLevelLoaded{level.get(), this});
}

void LevelManager::OnLevelLoading(const NLevelLoading& msg) {
    curEnvironment = Instantiate(msg.level->levelData.environmentPrefab, environment);
    curTutorial = Instantiate(msg.level->levelData.tutorialPrefab, tutorial);
}

// Also serves to resume, so one level can announce this many times and listeners must not join the
// chain twice.
void LevelManager::PlayCurrentLevel() {
    if (currentLevel) Messenger::Dispatch(NPlayLevel{currentLevel.get(), this});
}

void LevelManager::UnloadLevel() {
    // Both messages go out while currentLevel is still set, so listeners can read it and leave the
    // chain. They are sent even when no level is loaded.
    Messenger::Dispatch(NLevelBeforeUnloading{});
    Messenger::Dispatch(NLevelUnloading{.levelManager = this});

    Discard(curEnvironment);
    Discard(curTutorial);
    DisposeGrid();
    // Gives up this manager's share only; the record lives on while another holder, such as
    // LocalizationHacks, keeps it.
    currentLevel.reset();
    comunityLevelResponseData.reset();
    playFromEditor = false;
    // The path goes but levelJson stays, so a level that came as a text can still be retried after
    // its unload.
    currentLevelFilePath.clear();
    Dispose();
}

void LevelManager::ReturnToMenu() {
    Messenger::Dispatch(CUnloadLevel{});
    ShowPanel(UIPanelType::MENU);
}

void LevelManager::Update() {
    // Comes first so that the chain, with the score on it, judges the circuits of this frame.
    modules->simulator->Update();
    modules->hzMonitor->Update();
    OnUpdate();
}

void LevelManager::Dispose() {
    // The modules are null until setup is complete, and an unload may come before that.
    if (modules) modules->simulator->Dispose();
}

void LevelManager::DisposeGrid() {
    Discard(gridGO);
}

bool LevelManager::IsLevelLoaded() const {
    return currentLevel && currentLevel->isLoaded;
}

// Borrowed from the current level, so the pointer must not be kept past an unload.
Grid* LevelManager::GetGrid() const {
    return currentLevel ? currentLevel->grid.get() : nullptr;
}

}  // namespace Corvane::Managers
