#pragma once

#include "engine/scene/Event.h"
#include "framework/Messenger.h"
#include "messages/LevelMessages.h"
#include "messages/StartupMessages.h"

#include <memory>
#include <string>

namespace Corvane::Managers {

// Owns the current level. It sends the messages on which every system builds or drops its share of a level, makes the
// level's scenery and lesson, and runs the rules once a frame. A text is read and checked before the level in play is
// given up for it, so a bad one costs the player nothing.
class LevelManager : public Listener {
public:
    explicit LevelManager(SceneObject& root);
    ~LevelManager();

    // Reads the default data and announces it.
    void LoadDefaults();

    // Makes a record the current level; unload the old one first. A custom level gets a ground plane of its own.
    void Load(std::shared_ptr<Level> level, bool customLevel);
    // These are false when the level is missing or refused, and the game is then as it was.
    bool LoadLevelFromName(const std::string& name);
    bool LoadLevelFromEditor(const std::string& json, bool showPauseMenu);

    void PlayCurrentLevel();
    void UnloadLevel();
    // Unloads by command, so that the screens hear of it, and shows the menu.
    static void ReturnToMenu();

    // Solves the circuit, and then runs the update chain.
    void Update();
    void Dispose();
    void DisposeGrid();

    bool IsLevelLoaded() const;
    // None between levels.
    Level* CurrentLevel() const { return currentLevel.get(); }
    Grid* GetGrid() const;
    const std::string& CurrentLevelFilePath() const { return currentLevelFilePath; }
    SceneObject& Root() const { return parent; }

    // Whether the current level was downloaded, and the reply that it came in.
    bool ComunityLevel() const { return comunityLevelResponseData != nullptr; }
    const std::shared_ptr<LevelResponseData>& ComunityLevelResponseData() const { return comunityLevelResponseData; }

    // True while the current level is the editor's play-test.
    static inline bool playFromEditor = false;

    // The update chain. Systems join it for a level with `Add(this, ...)` and leave it with `Remove(this)`.
    Event<> OnUpdate;

private:
    // Where a level text came from.
    struct Origin {
        std::shared_ptr<LevelResponseData> response;
        bool editor = false;
    };

    void OnLoadLevel(const CLoadLevel& msg);
    void OnPlayLevel(const CPlayLevel&) { PlayCurrentLevel(); }
    void OnLevelLoading(const NLevelLoading& msg);
    void OnUnloadLevel(const CUnloadLevel&) { UnloadLevel(); }
    void OnLoadComunityLevel(const CLoadComunityLevel& msg);
    void OnSetupComplete(const NSetupComplete& msg);

    bool LoadJsonLevel(std::string json, Origin origin, bool showPauseMenu);
    std::shared_ptr<Level> TakeOver(const std::string& text, Origin origin);
    std::string NextLevelName() const;

    SceneObject& parent;
    SceneObject& environment;
    SceneObject& tutorial;
    Ref<SceneObject> curEnvironment;
    Ref<SceneObject> curTutorial;
    Ref<SceneObject> gridGO;

    ModuleRefs* modules = nullptr;
    std::unique_ptr<DefaultData> defaults;
    std::shared_ptr<Level> currentLevel;
    std::string currentLevelFilePath;
    std::string levelJson;  // Of the last level that came as a text, for a retry.
    std::shared_ptr<LevelResponseData> comunityLevelResponseData;
};

}  // namespace Corvane::Managers
