#pragma once

#include "engine/canvas/EventHandlers.h"
#include "engine/scene/Event.h"
#include "messages/StartupMessages.h"
#include "messages/UIMessages.h"
#include "ui/map/NodePaths.h"

#include <array>

namespace Corvane {

enum class NodeState { Complete, Open, Closed };

// One level on the map. It shows the stars won there, sends new ones off to the gates, and loads its level when it is
// tapped. Nothing of it is stored: it follows from the player's results and from what opens it.
class NodeButtonBehaviour : public Component, public PointerClickHandler {
public:
    static constexpr int mostStars = 3;

    void OpenNode();
    // Shows that many stars, and returns how many of them are new.
    int SpawnStars(int score);
    void OnPointerClick(PointerEventData& data) override;

    NodeState State() const { return state; }
    Color32 GetColor() const { return curColor; }

    std::string level;
    bool defaultToOpen = false;
    bool isPuzzle = false;
    float starsDistance = 1;
    float starsAngle = 15;
    Ref<SceneObject> puzzleParent;
    Ref<WorldText> levelText;
    Ref<SpriteRenderer> button;
    NodeMapColors colors;
    NodePaths powerLines;
    Event<> onCompleteNode;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnNodeMapLoaded(const NNodeMapLoaded& msg);
    void OnSetupComplete(const NSetupComplete& msg);
    void OnEnterPanel(const NEnterPanel& msg);

    int BestStars() const;
    void SendStarsToGates(int count);
    void Complete();
    void SetColors(NodeState shown);
    void Paint(Color32 disc, Color32 number);

    Ref<NodeMapPools> pools;
    Ref<NodeMapGates> gates;
    Ref<NodeStarAnim> anim;
    const SaveDataManager* saveData = nullptr;

    NodeState state = NodeState::Closed;
    std::array<Ref<SceneObject>, mostStars> stars;
    int numStars = 0;
    int curScore = -1;
    Color32 curColor;
};

}  // namespace Corvane
