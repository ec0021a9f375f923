#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "framework/ObjectPool.h"
#include "messages/Forward.h"

#include <span>

namespace Corvane {

// On a flying star: leaves an effect where it lands.
class NodeMapStar : public Component {
public:
    void OnAnimDone() const;

    Template particleImpact;  // It removes itself.
};

// The flight of one star from its node to a gate.
struct StarAnim {
    Vec3 fromPos;
    Vec3 toPos;
    float time = 0;  // From 0 to 1; negative while it waits its turn.
    SceneObject* star = nullptr;
    NodeMapStar* starBehaviour = nullptr;
    NodeGateBehaviour* target = nullptr;
};

using AnimEvent = Event<const StarAnim&>;

// Flies newly won stars to their gates, one after another.
class NodeStarAnim : public Component {
public:
    // One star for each of the first `count` targets.
    void AnimateStars(Vec3 fromPos, std::span<NodeGateBehaviour* const> targets, int count);
    StarAnim& AnimateStar(Vec3 fromPos, NodeGateBehaviour& target);

    float speed = 1;  // The seconds that a flight takes.
    float delay = 0.3f;
    Curve animCurve = Curve::Linear(0, 0, 1, 1);
    AnimEvent onGateOpen;  // Raised at the launch of a star that will fill its gate.

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Land(StarAnim& flight);

    ObjectPool<StarAnim> animations{3, true};
    Ref<NodeMapPools> pools;
    float lastAnimAdded = -infinity;
    float lastOffset = 0;
};

}  // namespace Corvane
