#pragma once

#include "level/tutorials/TutorialBase.h"
#include "messages/CircuitMessages.h"

#include <vector>

// Lessons without a script: whenever the board changes, they work out afresh what it calls for.
namespace Corvane {

// Points at a plant whose circuit is out of balance.
class Tutorial02 final : public TutorialBase {
    bool Begin() override;
    void BehaviourTree();

    std::vector<IProducer*> producers;
};

// Leads the player to link the first house with the first plant, by one tower north of the house.
class Tutorial03 final : public TutorialBase {
    bool Begin() override;
    void BehaviourTree();
    Target NextTap() const;

    IProducer* producer = nullptr;
    IConsumer* consumer = nullptr;
};

// Spare lines. After each event card it explains, once, a house that is cut off or else a line that is overloading.
class Tutorial07 final : public TutorialBase {
    bool Begin() override;
    void BehaviourTree();
    void OnTensionUpdated(const NTensionUpdated& msg);
    void OnEventCardClose();
    void Explain(int textId, Point cell);

    std::vector<IConsumer*> consumers;
    std::optional<Point> lastBroken;
    Point lastOverloaded;
    bool isOverloading = false;
    bool didBuildRedundancy = false;
    bool didNotBuildRedundancy = false;
};

}  // namespace Corvane
