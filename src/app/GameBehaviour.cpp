/*
 * Boots the game in stages. OnCreate makes the managers, and the online services too if approval
 * is already stored; OnStart then queues the remaining scenes. When SceneLoader reports them all
 * loaded, OnAllScenesLoaded loads the defaults, announces the registry and sets systemReady,
 * without which OnUpdate does nothing. What Make creates is owned by the list `managers`, and the
 * registry gets bare pointers to it, which are good only while this component lives.
 */
#include "app/GameBehaviour.h"

#include "app/BackendConnection.h"
#include "app/SceneLoader.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayServices.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/scene/PerRun.h"
#include "entities/CableBreakdownManager.h"
#include "entities/EntityManager.h"
#include "entities/EntityRepairer.h"
#include "entities/construction/EntityConstruction.h"
#include "framework/ColorManager.h"
#include "framework/DeviceTable.h"
#include "framework/localization/Loc.h"
#include "framework/localization/LocalizationManager.h"
#include "level/ActivityMonitor.h"
#include "level/CurrencyManager.h"
#include "level/LevelManager.h"
#include "level/ScoreManager.h"
#include "level/WeatherManager.h"
#include "level/events/EventManager.h"
#include "level/notifications/OpinionManager.h"
#include "level/save/SaveDataManager.h"
#include "online/ads/AdsManager.h"
#include "online/ads/Geolocation.h"
#include "online/scores/HighScoreManager.h"
#include "online/social/FacebookTovara.h"
#include "presentation/audio/AudioHooks.h"
#include "presentation/camera/ZoomManager.h"
#include "presentation/effects/VFXManager.h"
#include "presentation/power/NewLineManager.h"
#include "presentation/power/NewLinePulseManager.h"
#include "presentation/power/NewPowerVizManager.h"
#include "simulation/ConnectionManager.h"
#include "simulation/GridManager.h"
#include "simulation/HzMonitor.h"
#include "simulation/Simulator.h"
#include "simulation/WireManager.h"
#include "ui/BackButtonManager.h"
#include "ui/UIManager.h"
#include "ui/camera/TouchCamera.h"
#include "ui/input/InputModes.h"

namespace Corvane::Behaviours {

// Reads the slot of the current run, which OnCreate fills.
GameBehaviour* GameBehaviour::Instance() {
    return PerRun<Ref<GameBehaviour>>();
}

// A manager may rely on those that were made before it.
GameBehaviour::~GameBehaviour() {
    while (!managers.empty()) managers.pop_back();
}

void GameBehaviour::OnCreate() {
    PerRun<Ref<GameBehaviour>>() = this;
    Object().SetPosition({});
    Screen::KeepAwake();
    // These subscriptions come before any manager is made, so a manager that asks for the modules
    // while it is being made gets an answer. The registry it receives then lacks the managers
    // still to come.
    Messenger::AddListener(this, &GameBehaviour::OnDefaultDataLoaded);
    Messenger::AddListener(this, &GameBehaviour::OnAllScenesLoaded);
    Messenger::AddListener(this, &GameBehaviour::OnGetModules);

    Screen::SetRenderScale(DeviceTable::Create().GetInfo().resolution);
    LocalizationManager::Create();
    audioHooks = Make<AudioHooks>();
    MakeManagers();
    // Needs the activity monitor, so it must follow MakeManagers.
    modules.activity->OnInactive(LevelManager::ReturnToMenu);

    // Only a stored 1 counts as approval. Otherwise the online services wait until AcivatePrivacy
    // is called from outside.
    DidApprovePrivacy = Settings::GetInt("DidApprovePrivacy") == 1;
    if (DidApprovePrivacy) AcivatePrivacy();
}

// Managers subscribe as they are made, so this is also the order in which they hear a message. The rules rely on it.
void GameBehaviour::MakeManagers() {
    // The camera's component is found, not made, and comes first because the input modes and,
    // further down, the event manager are handed it.
    modules.touchCamera = Camera::Main()->GetComponent<TouchCamera>();
    modules.input = InputModes::Create(Object().Parent(), modules.touchCamera);
    modules.colors = GetComponent<ColorManager>();
    modules.simulator = Make<Simulator>();
    modules.saveData = Make<SaveDataManager>();
    modules.vfx = Make<VFXManager>();
    modules.ui = Make<UIManager>();
    modules.level = Make<LevelManager>(Object());
    modules.activity = Make<ActivityMonitor>();
    modules.highScoreManager = Make<HighScoreManager>();
    modules.wireMan = Make<WireManager>();
    modules.entities = Make<EntityManager>(Object());
    modules.connectionManager = Make<ConnectionManager>();
    modules.constructor = Make<EntityConstruction>(Object());
    modules.repairer = Make<EntityRepairer>();
    modules.currency = Make<CurrencyManager>();
    modules.hzMonitor = Make<HzMonitor>();
    modules.weather = Make<WeatherManager>();
    modules.zoomManager = Make<ZoomManager>();
    modules.scoreManager = Make<ScoreManager>();
    modules.opinions = Make<OpinionManager>();
    modules.gridmanager = Make<GridManager>();
    modules.eventManager = Make<EventManager>(modules.touchCamera);
    modules.newLineManager = Make<NewLineManager>();
    modules.newLinePulseManager = Make<NewLinePulseManager>();
    modules.newPowerViz = Make<NewPowerVizManager>();
    modules.breakdowns = Make<CableBreakdownManager>();
}

void GameBehaviour::AcivatePrivacy() {
    // The ads manager is the last service to be made, so its presence shows that the others exist,
    // and a second call changes nothing.
    if (modules.ads) return;
    if (!PlayServices::IsSignedIn()) SignIn();
    Make<BackendConnection>();
    facebookTovara = Make<FacebookTovara>();
    SetupAdsManager();
}

void GameBehaviour::SignIn() {
    // The answer uses the save data and the high scores, so signing in must not start before
    // MakeManagers has run. A refusal is only logged: no setting is written and no scores are
    // sent.
    PlayServices::SignIn(this, [this](bool success) {
        Log::Info(std::string("Social authentication success: ") + (success ? "True" : "False"));
        if (!success) return;
        modules.saveData->SetUserSetting("GameCenterIsActivated", "true");
        modules.highScoreManager->SubmitAllNewScores();
    });
}

void GameBehaviour::SetupAdsManager() {
    // Fills the entry that AcivatePrivacy checks, and subscribes the manager before Create sets it
    // up.
    AdsManager* ads = modules.ads = Make<AdsManager>();
    Messenger::AddListener(ads, &AdsManager::OnShowAd);
    ads->Create(std::make_unique<PrefsWrapper>(), Object().GetOrAddComponent<Geolocation>(), Ads::Init(*ads));
    ads->OnNextMessage(AdsManager::Dispatch);
}

void GameBehaviour::OnStart() {
    // All three are queued within this one call, before the loader next looks at its list, so it
    // can't run empty and report completion after the first scene alone.
    for (const SceneName scene : {SceneName::AUDIO, SceneName::UI, SceneName::NODE_MAP}) {
        GetComponent<SceneLoader>()->LoadAsync(scene, LoadSceneMode::Additive);
    }
}

void GameBehaviour::OnAllScenesLoaded(const NAllScenesLoaded& /*msg*/) {
    // The defaults come before the announcement because a listener may start a level at once, as
    // AutoPlayer does. systemReady is set last, so no frame updates the level before everybody has
    // the registry.
    modules.level->LoadDefaults();
    Messenger::Dispatch(NSetupComplete{&modules});
    if (opensOnMenu) modules.ui->ShowPanel(UIPanelType::MENU);
    systemReady = true;
}

void GameBehaviour::OnDefaultDataLoaded(const NDefaultDataLoaded& msg) {
    // Unknown stands for no override and leaves the language as it is.
    if (msg.data->languageOverride != SystemLanguage::Unknown) Loc::Load(msg.data->languageOverride);
}

void GameBehaviour::OnGetModules(QGetModules& query) {
    query.modules = &modules;
}

void GameBehaviour::OnUpdate() {
    if (!systemReady) return;
    // Comes before the level, so what the back button changes already holds for the level's update
    // in the same frame.
    BackButtonManager::Update();
    modules.level->Update();
}

void GameBehaviour::OnApplicationQuit() {
    // Both are disposed of while all managers still exist, since the list is emptied only in the
    // destructor.
    modules.level->Dispose();
    modules.entities->Dispose();
}

}  // namespace Corvane::Behaviours
