#pragma once

#include "framework/json/JsonForward.h"

#include <limits>

namespace Corvane::Data {

// The result of a run.
struct ScoreData {
    static constexpr float neverFinished = std::numeric_limits<float>::max();

    float time = neverFinished;
    float score = 0;
    int stars = 0;
    bool isSubmitted = false;  // To the leaderboard.

    void Describe(PlexaGames::JsonFields& fields);
};

// What is kept of one level. The best time, score and stars may each be from another run.
struct LevelScoreData {
    ScoreData best;
    ScoreData last;

    void Describe(PlexaGames::JsonFields& fields);
};

}  // namespace Corvane::Data
