#pragma once

#include "engine/math/Vector.h"
#include "level/Currency.h"

#include <string>
#include <vector>

namespace Corvane::Data {

// A level's settings: everything but its board, its weather and its script.
struct GenericLevelData {
    static constexpr int noText = -1;

    // The build stock. Play spends from this very list.
    std::vector<Currency> currencies;

    // The circle within which the camera may pan.
    float cameraBoundsRadius = 5;
    Engine::Vec3 cameraPosition;

    // The templates of the scenery and of the lesson; empty for none.
    std::string environmentPrefab;
    std::string tutorialPrefab;

    // Seconds that full progress takes while every circuit is balanced.
    float perfectProgressTime = 30;
    float threeStarTime = 60;
    float twoStarTime = 120;

    float maximumScore = 1000000;
    float minimumScore = 10000;
    // Ten built towers take this share of the score, but never more than `maximumPenalty` is taken.
    float resourcesPenalty = 0.2f;
    float maximumPenalty = 0.5f;

    int localizedLevelName = noText;
    int localizedLevelDesc = noText;
    // The two texts in the player's language, kept up while the level is the last one loaded. Not stored.
    std::string levelName;
    std::string levelDescription;

    bool showOpinions = true;
    bool tested = false;

    // What the weather looks like in the editor and its play-test.
    float randomLookValueSun = 0;
    float randomLookValueTemperature = 0;

    void Describe(PlexaGames::JsonFields& fields);
};

}  // namespace Corvane::Data
