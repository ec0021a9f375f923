#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Event.h"
#include "ui/map/NodePaths.h"

namespace Engine {
class Animator;
}

namespace Corvane {

class NodeButtonBehaviour;

// A gate on the map. It lets the power through once it holds its stars and the line has reached it.
class NodeGateBehaviour : public Component {
public:
    // The stars that it holds when the game starts.
    void AddStars(int count);
    // A star has set off for it, and has its place in it from now on.
    void ExpectStar() { ++starsInFlight; }
    // A star lands.
    void AddStar(bool animate);
    void Unlock(bool animate);

    // The line has reached it.
    void OpenNode();
    void OpenGate();
    void CloseGate();

    bool IsComplete() const { return numStars == requiredStars; }
    bool CanAddStars(int count) const { return requiredStars >= numStars + starsInFlight + count; }
    Color32 GetColor() const { return curColor; }

    int requiredStars = 0;
    Ref<Animator> animator;  // The padlock's, on a child.
    Ref<WorldText> label;
    Ref<SpriteRenderer> diamond;
    NodeMapColors colors;
    NodePaths powerLines;
    std::vector<Ref<NodeButtonBehaviour>> gatedNodes;
    Event<> onOpenGate;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowCount(bool animate);
    void Paint(Color32 color, const MaterialPtr& material);

    int numStars = 0;
    int starsInFlight = 0;
    bool opened = false;
    Color32 curColor;
};

// For the state in which a padlock's animation ends: tells the map that the gate is unlocked.
void PadlockUnlocked(Animator& padlock);

}  // namespace Corvane
