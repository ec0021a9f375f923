#pragma once

#include "entities/behaviours/CableBehaviour.h"
#include "entities/behaviours/ConsumerBehaviour.h"
#include "entities/behaviours/ProducerBehaviour.h"
#include "framework/PlexaTime.h"
#include "level/CurrencyManager.h"
#include "support/TestBoard.h"

#include <gmock/gmock.h>

namespace Corvane::Testing {

// The real game with a small board in play, which takes too long to be won.
class BoardTest : public testing::Test, public Owner, public TestBoard {
protected:
    void Begin(const TestLevel& board) {
        board.level->levelData.perfectProgressTime = 1e6f;
        PlexaTime::Pause();
        ASSERT_TRUE(game.LoadText(board.Text()));
        Messenger::Dispatch(CPlayLevel{});
        PlexaTime::Start();
        Settle();
    }

    EntityManager& Entities() const { return *game.Modules().entities; }
    float Supplied(Point cell) const { return At<IConsumer>(cell).ActualConsumption(); }
    float CurrentAt(Point cell) const { return At<CableBehaviour>(cell).GetCurrent(); }

    int Stock(CurrencyType type) const { return game.Modules().currency->GetNumCurrency(type); }
    static void SetStock(CurrencyType type, int amount) {
        Messenger::Dispatch(CUpdateCurrency{.mode = GenericStatus::SET, .type = type, .amount = amount});
    }
    void Break(Point cell) const { At(cell).Data().SetTags(EntityTags::BROKEN); }

    // Every such message from now on.
    template <class Message> const std::vector<Message>& Record() {
        const auto heard = std::make_shared<std::vector<Message>>();
        Messenger::AddListener<Message>(this, [heard](const Message& message) { heard->push_back(message); });
        return *heard;
    }

    // The solver works in single precision.
    static constexpr float noise = 0.05f;
};

}  // namespace Corvane::Testing
