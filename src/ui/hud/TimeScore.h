#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
#include "messages/LevelMessages.h"
#include "ui/hud/StarRow.h"

namespace Corvane {

// The level's clock, and the stars that can still be won. Both change once a second at most.
class TimeScore : public Component {
public:
    StarRow stars;
    Ref<Text> clock;
    Ref<Text> score;  // Optional, and hidden until someone shows it.

private:
    void OnStart() override;
    void OnScoreUpdated(const NScoreUpdated& msg);

    int previousSecond = -1;
};

// The score as a plain number.
class ScoreDisplay : public Component {
public:
    Ref<Text> scoreLabel;

private:
    void OnStart() override;
};

}  // namespace Corvane
