/*
 * Gives level tests a small village and the steps to load it, press play through messages, and let
 * time pass until a progress is reached. A level has to be loaded first, since the other helpers
 * work on it.
 */
#pragma once

#include "level/LevelManager.h"
#include "level/ScoreManager.h"
#include "messages/UIMessages.h"
#include "support/TestBoard.h"

#include <gmock/gmock.h>

namespace Corvane::Testing {

// Keeps a copy of every message of one class.
template <class Message> struct Heard : Listener, std::vector<Message> {
    Heard() {
        Messenger::AddListener<Message>(this, [this](const Message& message) { this->push_back(message); });
    }
};

class LevelInPlay : public TestBoard, public testing::Test {
public:
    static constexpr Point plant{2, 2};
    static constexpr Point house{6, 2};

    // Three towers between a plant and a house. It is won after ten seconds in balance.
    static TestLevel Village(float production = 20, float demand = 20) {
        return TestLevel().Plant(plant, production).House(house, demand).Line(plant, house);
    }

    void Begin(const TestLevel& level) {
        Load(level);
        PressPlay();
    }
    static void PressPlay() {
        Messenger::Dispatch(CPlayLevel{});
        Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::DEFAULT});
    }

    // Takes percent, so 20 is passed on as 0.2. The cast is unchecked: the cell has to hold a
    // producer.
    void SetProduction(float production) {
        static_cast<ProducerDefinition&>(At(plant).Data()).SetProductionPercentage(production / 100);
    }
    // A failed ASSERT leaves only this helper, so the calling test goes on after 20 seconds
    // without the progress.
    void PlayUntilProgress(float progress) {
        ASSERT_TRUE(game.WaitUntil([&] { return Progress() >= progress; }, 20));
        game.Frames();
    }

    float Progress() const { return game.Modules().scoreManager->Progress(); }
    LevelManager& Levels() const { return *game.Modules().level; }
    bool IsBroken(Point cell) const { return At(cell).Data().HasTag(EntityTags::BROKEN); }
};

}  // namespace Corvane::Testing
