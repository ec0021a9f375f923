#include "support/fuzz/PlayLevelText.h"

#include "engine/platform/Dialogs.h"
#include "entities/EntityManager.h"
#include "framework/PlexaTime.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/ScoreManager.h"
#include "messages/LevelResponseData.h"
#include "messages/UIMessages.h"

namespace Corvane::Testing {

namespace {

// Few and long frames see more of a level than many short ones.
constexpr double frameTime = 0.3;

void Require(bool holds, const char* complaint) {
    if (!holds) throw Play::PlayFailure(complaint);
}

void PlayOn(Play::PlaySession& game, int frames) {
    PlexaTime::Start();
    game.Frames(frames);
    const float progress = game.Modules().scoreManager->Progress();
    Require(progress >= 0 && progress <= 1, "progress has left its range");
}

}  // namespace

void PlayLevelText(Play::PlaySession& game, std::string_view text) {
    const ModuleRefs& modules = game.Modules();
    game.Host().frameTime = frameTime;
    const auto download = std::make_shared<LevelResponseData>();
    download->data = text;
    Messenger::Dispatch(CLoadComunityLevel{download});
    if (!modules.level->IsLevelLoaded()) {
        Require(Dialogs::OpenAlert() != nullptr, "the level is refused without a word");
        return Dialogs::Answer(0);
    }

    Messenger::Dispatch(CPlayLevel{});
    Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::DEFAULT});
    PlayOn(game, 4);
    for (IGameEntityBehaviour* entity : modules.entities->Placed()) Messenger::Dispatch(CSelectEntity{entity});
    for (const auto& entry : modules.level->CurrentLevel()->timeLine.TimeLineEntries()) entry->Fire();
    PlayOn(game, 8);

    LevelManager::ReturnToMenu();
    game.Frames();
    Require(modules.entities->Spawned().empty(), "an entity has outlived its level");
}

}  // namespace Corvane::Testing
