#pragma once

#include "messages/EntityType.h"
#include "messages/Enums.h"

#include <memory>
#include <string>

// A level's life, its score, its stock and its weather.
namespace Corvane {

// CURRENT reloads the current level, and any other type loads `levelName`.
struct CLoadLevel {
    std::string levelName{};
    GenericStatus type = GenericStatus::CUSTOM;
    bool showPauseMenu = true;
};

struct CLoadComunityLevel {
    std::shared_ptr<LevelResponseData> responseData{};
};

struct CPlayLevel {};

struct CUnloadLevel {};

struct NLevelBeforeLoading {};

// The level is current, and each system builds its share of it.
struct NLevelLoading {
    Level* level = nullptr;
    LevelManager* levelManager = nullptr;
};

// The board is built.
struct NLevelLoaded {
    Level* level = nullptr;
    LevelManager* levelManager = nullptr;
};

struct NPlayLevel {
    Level* level = nullptr;
    LevelManager* levelManager = nullptr;
};

struct NLevelBeforeUnloading {};

struct NLevelUnloading {
    Level* level = nullptr;
    LevelManager* levelManager = nullptr;
};

struct NGameOver {
    int stars = 0;
    float score = 0;
    float time = 0;  // Game seconds since the load.
    GenericStatus status{};
};

struct NScoreUpdated {
    float progress = 0;     // 0 to 1.
    float delta = 0;        // This frame's change of progress.
    bool isActive = false;  // A level is loaded.
    float time = 0;
    float score = 0;
    GenericStatus status{};
    int stars = 3;
    std::string hint{};
};

struct NProgressUpdated {
    float delta = 0;
    float value = 0;
};

// Progress has moved on to another of its `sequenceMax` steps.
struct NTriggerProgressAudio {
    float value = 0;
    int sequence = 0;
    int sequenceMax = 0;
    int sequenceDelta = 0;
};

struct CUpdateCurrency {
    GenericStatus mode{};  // SPEND, ADD or SET.
    CurrencyType type{};
    int amount = 0;
};

struct NCurrencyUpdated {
    CurrencyType type{};
    int amount = 0;  // The new stock.
};

struct NNotEnoughCurrency {
    CurrencyType type{};
    EntityType entityType{};  // The build size asked for, or none for a repair.
};

// Each listener adds to `amount`, and anything above 0 means available.
struct QCurrencyAvailable {
    CurrencyType type{};
    int amount = 0;
};

struct NWeatherUpdated {
    const WeatherData* weatherData = nullptr;
};

struct NWeatherEffectsUpdated {
    const WeatherData* weatherData = nullptr;
    float rainIntensity = 0;
    float snowIntensity = 0;
    float windIntensity = 0;
    float sunIntensity = 0;
    bool lightRainEnabled = false;
    bool heavyRainEnabled = false;
    bool lightSunEnabled = false;
    bool heavySunEnabled = false;
    bool lightSnowEnabled = false;
    bool heavySnowEnabled = false;
    bool windEnabled = false;
    bool glowdotEnabled = false;
};

}  // namespace Corvane
