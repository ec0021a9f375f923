#pragma once

#include "framework/Messenger.h"
#include "level/GridCondition.h"
#include "level/Hint.h"
#include "messages/EntityMessages.h"
#include "messages/LevelMessages.h"
#include "messages/StartupMessages.h"

namespace Corvane::Managers {

// Decides a level. Progress grows while every circuit is balanced and every house supplied, and shrinks when things
// are badly wrong; at 1 the level is won, with stars and a score for the time taken. There is no losing.
class ScoreManager : public Listener {
public:
    ScoreManager();

    float Progress() const { return progress; }
    float ProgressDelta() const { return delta; }
    // Game seconds of play since the level was loaded.
    float Time() const { return currentTime; }
    float Score() const { return score; }
    int Stars() const { return stars; }
    static constexpr int MaxStars() { return 3; }
    bool IsWon() const { return progress >= 1; }

    int GetNumOverloadedLines() const;
    float calculateScore() const;

private:
    void OnLevelUnloading(const NLevelUnloading& msg);
    void OnLevelLoaded(const NLevelLoaded& msg);
    void OnPlayLevel(const NPlayLevel& msg);
    void OnPlacedEntity(const NPlacedEntity& msg);
    void OnSetupComplete(const NSetupComplete& msg);

    void Update();
    void Advance(float change);
    void Win();
    void AnnounceAudioStep();
    void AnnounceScore();
    void Reset(std::shared_ptr<const Level> level);

    ModuleRefs* modules = nullptr;
    std::shared_ptr<const Level> currentLevel;
    float progress = 0;
    float delta = 0;
    float currentTime = 0;
    float score = 0;
    int stars = MaxStars();
    int resourcesBuilt = 0;
    int lastProgressAudio = 0;
    Hint hint;
    NScoreUpdated scoreUpdated;
};

}  // namespace Corvane::Managers
