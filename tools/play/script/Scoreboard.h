/*
 * Gathers what the game's messages say into plain fields that can be read between frames. It
 * listens from its construction on, so what was sent earlier is missing, and a loading level
 * resets all but `modules` and `loads`.
 */
#pragma once

#include "framework/Messenger.h"
#include "messages/LevelMessages.h"
#include "messages/StartupMessages.h"

namespace Corvane::Play {

// What the game has announced of itself and of the current level.
class Scoreboard : public Listener {
public:
    Scoreboard() {
        Messenger::AddListener(this, &Scoreboard::OnSetupComplete);
        Messenger::AddListener(this, &Scoreboard::OnLevelLoading);
        Messenger::AddListener(this, &Scoreboard::OnScoreUpdated);
        Messenger::AddListener(this, &Scoreboard::OnGameOver);
    }

    // Null until setup is complete, and not owned.
    ModuleRefs* modules = nullptr;
    int loads = 0;
    float time = 0;
    float progress = 0;
    float score = 0;
    int stars = 3;
    bool won = false;

private:
    void OnSetupComplete(const NSetupComplete& msg) { modules = msg.modules; }
    void OnLevelLoading(const NLevelLoading&) {
        ++loads;
        time = progress = score = 0;
        stars = 3;
        won = false;
    }
    void OnScoreUpdated(const NScoreUpdated& msg) {
        progress = msg.progress;
        // After a win, time, score and stars keep the final result, while progress still follows.
        if (!won) Note(msg);
    }
    void OnGameOver(const NGameOver& msg) {
        Note(msg);
        won = msg.status == GenericStatus::WON;
    }
    template <class Result> void Note(const Result& result) {
        time = result.time;
        score = result.score;
        stars = result.stars;
    }
};

}  // namespace Corvane::Play
