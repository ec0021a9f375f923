#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "framework/Point.h"
#include "messages/EntityMessages.h"
#include "messages/LevelMessages.h"
#include "messages/StartupMessages.h"

#include <array>

namespace Corvane {

// Plays one level over and over, for a shop window: it builds a ring of towers, turns the plant up, closes the card of
// each breakdown and starts again after the win. It waits in frame time, because cards and the win stop the game clock.
class AutoPlayer : public Component {
public:
    static constexpr const char* levelName = "20_puzzle3";

private:
    struct Line {
        Point start;  // What the first tower is linked to.
        std::array<Point, 8> line;
        Point end;  // The way from the last tower to what it is linked to.
    };

    void OnCreate() override;
    void OnSetupComplete(const NSetupComplete& msg);
    void OnLevelLoaded(const NLevelLoaded& msg);
    void OnOverload(const NBreakDownEntity& msg);
    void OnGameOver(const NGameOver& msg);

    bool IsOnItsBoard() const;
    Routine Play();
    Routine BuildLine(Line line);
    Routine IncreaseProduction();
    static Routine CloseEventCard();
    static Routine RestartLevel();

    static const std::array<Line, 2> lines;
    ModuleRefs* mods = nullptr;
};

}  // namespace Corvane
