#pragma once

#include "level/tutorials/TutorialBase.h"

#include <array>

// Lessons that only have something to say, each thing once.
namespace Corvane {

// Speaks of the transformer as soon as the player has built two things.
class TransformerTutorial : public TutorialBase {
protected:
    TransformerTutorial(int text, bool gift) : textId(text), givesTransformer(gift) {}

private:
    bool Begin() override;
    void BehaviourTree();

    int textId;
    bool givesTransformer;
    int linesBuilt = 0;
};

// Hands the player a first transformer.
class Tutorial25 final : public TransformerTutorial {
public:
    Tutorial25() : TransformerTutorial(3006, true) {}
};

// Says what else a transformer is good for.
class Tutorial26 final : public TransformerTutorial {
public:
    Tutorial26() : TransformerTutorial(3007, false) {}
};

// Presents the interconnector in three texts, and starts an import with the second.
class Tutorial36 final : public TutorialBase {
    bool Begin() override;
    void BehaviourTree();

    void Show(std::size_t text);

    float startTime = 0;  // Of the first text, on the game clock.
    std::array<bool, 3> shown{};
    int tutorialSteps = 0;  // Continue presses, whichever text they answered.
};

}  // namespace Corvane
