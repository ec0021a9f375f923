#pragma once

#include "messages/Forward.h"

namespace Corvane {

// The registry through which systems reach each other. The boot component fills it, owns all that it points to for
// the life of the application, and hands it out with NSetupComplete and QGetModules.
struct ModuleRefs {
    ColorManager* colors = nullptr;
    CurrencyManager* currency = nullptr;
    EntityManager* entities = nullptr;
    EntityRepairer* repairer = nullptr;
    EntityConstruction* constructor = nullptr;
    LevelManager* level = nullptr;
    Simulator* simulator = nullptr;
    HzMonitor* hzMonitor = nullptr;
    WeatherManager* weather = nullptr;
    ScoreManager* scoreManager = nullptr;
    SaveDataManager* saveData = nullptr;
    TouchCamera* touchCamera = nullptr;
    ZoomManager* zoomManager = nullptr;
    EventManager* eventManager = nullptr;
    CableBreakdownManager* breakdowns = nullptr;
    NewLinePulseManager* newLinePulseManager = nullptr;
    NewLineManager* newLineManager = nullptr;
    NewPowerVizManager* newPowerViz = nullptr;
    HighScoreManager* highScoreManager = nullptr;
    ConnectionManager* connectionManager = nullptr;
    UIManager* ui = nullptr;
    AdsManager* ads = nullptr;  // Empty until the privacy terms are approved.
    VFXManager* vfx = nullptr;
    ActivityMonitor* activity = nullptr;
    InputModes* input = nullptr;
    WireManager* wireMan = nullptr;
    AutoTiler* autoTiler = nullptr;  // Stays empty: the entity manager keeps its own.
    OpinionManager* opinions = nullptr;
    GridManager* gridmanager = nullptr;
};

}  // namespace Corvane
