#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Forward.h"
#include "engine/scene/Component.h"
#include "messages/UIMessages.h"

namespace Corvane {

struct StarAnim;

// Glides the orthographic camera of its object just far enough to bring a point inside its margins.
class FocusBounds : public Component {
public:
    void FocusOn(Vec3 point);

    // The margins, as shares of half the view.
    float extentHorizontal = 0;
    float extentVertical = 0;
    float lerpDuration = 1;
    Curve lerpSpeed = Curve::Linear(0, 0, 1, 1);
    Vec2 velocity;  // The glide follows the curve, not this.

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Camera> cam;
    bool focusOn = false;
    Vec3 startPos;
    Vec3 travelDist;
    float lerpTime = 0;
};

// Takes the player to a gate that is about to unlock, and back. The map takes no input in between.
class NodeMapCameraFollow : public Component {
public:
    void OnGateOpened(const StarAnim& anim);

    Ref<FocusBounds> focus;

private:
    void OnCreate() override;
    void OnAnimDone(const NNodeStarAnimDone& msg);

    Ref<NodeMap> nodeMap;
    Vec3 returnTo;
};

}  // namespace Corvane
