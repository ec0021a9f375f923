/*
 * Keeps a clock and a progress value for the current level and derives stars, score and the win
 * from them. A play message puts Update on the level manager's chain, where each unpaused frame
 * surveys the grid, moves the progress and announces the outcome; a win or an unload takes it off
 * again. One message object is reused for the score announcements, so its fields must be filled in
 * before it is sent.
 */
#include "level/ScoreManager.h"

#include "entities/behaviours/IGameEntityBehaviour.h"
#include "framework/PlexaTime.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "messages/ModuleRefs.h"
#include "simulation/Simulator.h"

namespace Corvane::Managers {

namespace {

constexpr int progressAudios = 20;
// A level's penalty is given for this many built towers.
constexpr float availableResources = 10;

GridCondition Survey(const ModuleRefs& modules) {
    return GridCondition::Of(*modules.entities, modules.simulator->GetCircuitMonitor());
}

}  // namespace

ScoreManager::ScoreManager() {
    Messenger::AddListener(this, &ScoreManager::OnLevelUnloading);
    Messenger::AddListener(this, &ScoreManager::OnLevelLoaded);
    Messenger::AddListener(this, &ScoreManager::OnPlayLevel);
    Messenger::AddListener(this, &ScoreManager::OnPlacedEntity);
    Messenger::AddListener(this, &ScoreManager::OnSetupComplete);
}

void ScoreManager::OnSetupComplete(const NSetupComplete& msg) {
    modules = msg.modules;
}

void ScoreManager::OnLevelLoaded(const NLevelLoaded& msg) {
    // Set before Reset, which announces the message without touching the stars.
    stars = scoreUpdated.stars = MaxStars();
    resourcesBuilt = 0;
    Reset(msg.level->shared_from_this());
}

void ScoreManager::OnLevelUnloading(const NLevelUnloading& msg) {
    Reset(nullptr);
    msg.levelManager->OnUpdate.Remove(this);
}

void ScoreManager::Reset(std::shared_ptr<const Level> level) {
    currentLevel = std::move(level);
    currentTime = progress = delta = score = 0;
    scoreUpdated.time = scoreUpdated.progress = scoreUpdated.delta = 0;
    scoreUpdated.isActive = currentLevel != nullptr;
    scoreUpdated.hint.clear();
    Messenger::Dispatch(scoreUpdated);
}

// The play command comes again whenever the player resumes.
void ScoreManager::OnPlayLevel(const NPlayLevel& msg) {
    Event<>& chain = msg.levelManager->OnUpdate;
    // A second entry would run the clock twice a frame. The win check keeps a finished level from
    // starting again.
    if (!IsWon() && !chain.Has(this)) chain.Add(this, [this] { Update(); });
}

void ScoreManager::OnPlacedEntity(const NPlacedEntity& msg) {
    // Nothing lowers this count before the next level is loaded, so removing a tower does not give
    // its penalty back.
    if (msg.entity->Data().BaseType() == EntityType::CABLE) ++resourcesBuilt;
}

void ScoreManager::Update() {
    if (PlexaTime::paused()) return;
    const GenericLevelData& settings = currentLevel->levelData;
    const GridCondition condition = Survey(*modules);

    currentTime += PlexaTime::deltaTime();
    // The limits are inclusive: with 60 and 120 seconds, 60 still earns three stars, 61 earns two
    // and 121 one.
    stars = currentTime <= settings.threeStarTime ? 3 : currentTime <= settings.twoStarTime ? 2 : 1;
    score = calculateScore();
    Advance(condition.ProgressChange(settings.perfectProgressTime, PlexaTime::deltaTime()));
    if (IsWon()) Win();
    // Whoever hears of the win may have left the level already.
    if (!currentLevel) return;

    AnnounceAudioStep();
    scoreUpdated.hint = hint.For(condition);
    AnnounceScore();
}

void ScoreManager::Advance(float change) {
    // Stops a fall at zero: progress 0.1 with a change of -0.3 gives a delta of -0.1. A rise is
    // not limited here; Win cuts it to 1.
    delta = std::max(change, -progress);
    progress += delta;
    if (delta != 0) Messenger::Dispatch(NProgressUpdated{delta, progress});
}

void ScoreManager::Win() {
    progress = 1;
    modules->level->OnUpdate.Remove(this);
    PlexaTime::Pause();
    Messenger::Dispatch(NGameOver{.stars = stars, .score = score, .time = currentTime, .status = GenericStatus::WON});
}

void ScoreManager::AnnounceAudioStep() {
    // A step is 0.05 of progress. A fall from 0.37 to 0.29 goes from step 7 to step 5 and is sent
    // once, with a change of -2.
    const int step = FloorToInt(progress * progressAudios);
    const int previous = std::exchange(lastProgressAudio, step);
    if (step != previous) Messenger::Dispatch(NTriggerProgressAudio{progress, step, progressAudios, step - previous});
}

void ScoreManager::AnnounceScore() {
    scoreUpdated.progress = progress;
    scoreUpdated.delta = delta;
    scoreUpdated.time = currentTime;
    scoreUpdated.stars = stars;
    scoreUpdated.score = score;
    Messenger::Dispatch(scoreUpdated);
}

int ScoreManager::GetNumOverloadedLines() const {
    // Takes a fresh survey on each call, and needs the modules from setup.
    return Survey(*modules).overloadedCables;
}

float ScoreManager::calculateScore() const {
    if (!currentLevel) return 0;
    const GenericLevelData& settings = currentLevel->levelData;
    // The base falls evenly from the maximum at time 0 to the minimum at twice the two-star time.
    // With 120 seconds, 60 played, and scores of 100 to 1000, lateness is 0.25 and the base 775. A
    // resourcesPenalty of 0.2 and five towers take off a tenth, which leaves 697 after rounding
    // down.
    const float lateness = Clamp01(currentTime / (2 * settings.twoStarTime));
    const float base = settings.minimumScore + (1 - lateness) * (settings.maximumScore - settings.minimumScore);
    const float perTower = settings.resourcesPenalty / availableResources;
    const float penalty = Clamp(static_cast<float>(resourcesBuilt) * perTower, 0.0f, settings.maximumPenalty);
    const float points = std::floor(Clamp(base * (1 - penalty), 0.0f, settings.maximumScore));
    // A two-star time of 0 at time 0 divides zero by zero, and the NaN can carry through to here.
    return std::isnan(points) ? 0 : points;
}

}  // namespace Corvane::Managers
