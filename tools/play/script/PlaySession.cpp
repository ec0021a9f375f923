/*
 * Starts the game, moves it on and tells how it fares. Boot builds the run and the scoreboard,
 * loads the scene and waits for the game to report its modules, on which most other calls depend.
 * Time passes through Frames, where faults in the game turn into a PlayFailure. Commands go in as
 * messages, and the scoreboard shows whether a level came of them.
 */
#include "play/script/PlaySession.h"

#include "content/Content.h"
#include "engine/platform/Deployment.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Scene.h"
#include "level/LevelManager.h"
#include "messages/InputMessages.h"
#include "messages/LevelResponseData.h"
#include "online/backend/PlexaServeSettings.h"
#include "online/links/LevelLink.h"
#include "play/script/Scoreboard.h"
#include "ui/UIManager.h"
#include "ui/menu/NodeMapPanel.h"

namespace Corvane::Play {
namespace {

constexpr double bootSeconds = 5;
constexpr double splashSeconds = 10;
// Panels slide in, and the camera flies; a player waits for both.
constexpr double panelSeconds = 0.6;
constexpr double cameraSeconds = 1.2;

}  // namespace

PlaySession::PlaySession(PlayOptions playOptions) : options(std::move(playOptions)) {
    // The path goes into the options, so a Restart finds the same folder. `temporary` is declared
    // before the run and therefore outlives it.
    if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().Path();
    Boot();
}

// Stands here, where Scoreboard is a complete type, as unique_ptr needs that to delete it.
PlaySession::~PlaySession() = default;

void PlaySession::Boot() {
    run = std::make_unique<HeadlessRun>(
        RunOptions{.dataFolder = options.dataFolder, .deviceModel = options.device, .seed = options.seed});
    run->host.screenSize = options.size;
    run->host.locale = options.locale;
    faultsSeen = FaultCount();
    // Must listen before the scene loads, or the message that hands over the modules would be
    // missed.
    scoreboard = std::make_unique<Scoreboard>();
    Content::RegisterContent();
    if (options.beforeBoot) options.beforeBoot();
    if (!options.server.empty()) Plexa::Serve::PlexaServeSettings::instance().SetServer(options.server);
    if (!options.player.empty()) Deployment::Set("playerName", options.player);
    if (!options.link.empty()) LevelLink::Open(std::exchange(options.link, {}));
    Scenes::Load(options.scene);
    if (!WaitUntil([this] { return scoreboard->modules != nullptr; }, bootSeconds))
        throw PlayFailure("the game does not finish starting");
}

void PlaySession::Restart() {
    scoreboard.reset();
    // Without this, Boot would build the new run while the old one still lived.
    run.reset();
    Boot();
}

void PlaySession::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        run->Frames();
        // With 2 seen and 3 now, this throws and keeps the 3, so a caller that catches it can go
        // on without the same fault failing the next frame.
        if (std::exchange(faultsSeen, FaultCount()) < FaultCount())
            throw PlayFailure("an exception reached the frame loop");
    }
}

void PlaySession::Wait(double seconds) {
    Frames(RoundToInt(seconds / Host().frameTime));
}

bool PlaySession::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and after the last, so zero seconds still
    // tests it once.
    for (int left = RoundToInt(seconds / Host().frameTime); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

void PlaySession::Start() {
    if (!WaitUntil(NodeMapPanel::DidLoadMenu, splashSeconds)) throw PlayFailure("the splash does not end");
    if (Panel() == UIPanelType::PRIVACY) TapUi("PrivacyPanel/Card/Buttons/Accept");
}

void PlaySession::Load(const std::string& name) {
    const int loads = scoreboard->loads;
    Messenger::Dispatch(CLoadLevel{.levelName = name});
    // No frame is run after the dispatch, so the level must be announced within it. LoadText waits
    // first and leaves the verdict to its caller.
    if (scoreboard->loads == loads) throw PlayFailure("the level " + name + " does not load");
    Wait(panelSeconds);
}

bool PlaySession::LoadText(const std::string& text) {
    const int loads = scoreboard->loads;
    const auto response = std::make_shared<LevelResponseData>();
    response->data = text;
    Messenger::Dispatch(CLoadComunityLevel{response});
    Wait(panelSeconds);
    return scoreboard->loads != loads;
}

void PlaySession::Look(Point cell) {
    if (!Modules().level->CurrentLevel()) throw PlayFailure("no level is loaded");
    Messenger::Dispatch(CZoomToCoord{cell, CameraZoomLevel::NONE});
    Wait(cameraSeconds);
}

ModuleRefs& PlaySession::Modules() const {
    return *scoreboard->modules;
}

UIPanelType PlaySession::Panel() const {
    return Modules().ui ? Modules().ui->CurPanel() : UIPanelType::UNDEFINED;
}

bool PlaySession::Won() const {
    return scoreboard->won;
}

void PlaySession::Screenshot(const std::string& path) {
    Host().SaveScreenshot(path);
}

}  // namespace Corvane::Play
