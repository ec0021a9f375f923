/*
 * Launches stars, moves them frame by frame and lands them. AnimateStar() starts a flight at a
 * time of zero or below, OnUpdate() brings it up to 1, and Land() credits the gate and gives back
 * both the star and the flight.
 */
#include "ui/map/NodeStarAnim.h"

#include "engine/platform/Time.h"
#include "ui/map/NodeGateBehaviour.h"
#include "ui/map/NodeMapPools.h"

namespace Corvane {

void NodeMapStar::OnAnimDone() const {
    constexpr Vec3 inFrontOfTheGate{0, 0, -2};
    SceneObject::Instantiate(particleImpact, nullptr,
                             [&](SceneObject& impact) { impact.SetPosition(Object().Position() + inFrontOfTheGate); });
}

void NodeStarAnim::AnimateStars(Vec3 fromPos, std::span<NodeGateBehaviour* const> targets, int count) {
    for (NodeGateBehaviour* gate : targets.first(count)) {
        const StarAnim& flight = AnimateStar(fromPos, *gate);
        // AnimateStar() has already reserved this star's place, so no room for another means that
        // this one fills the gate.
        if (!gate->CanAddStars(1)) onGateOpen(flight);
    }
}

StarAnim& NodeStarAnim::AnimateStar(Vec3 fromPos, NodeGateBehaviour& target) {
    const float since = Time::Now() - std::exchange(lastAnimAdded, Time::Now());
    // With a delay of 0.3, three stars launched at the same moment get offsets of 0, 0.3 and 0.6.
    // One that follows 0.1 seconds later gets 0.8.
    lastOffset = since > delay ? 0 : lastOffset + delay - since;

    SceneObject& star = pools->SpawnStarAnim(Object());
    star.SetPosition(fromPos);
    target.ExpectStar();
    return *animations.Spawn() = {.fromPos = fromPos,
                                  .toPos = target.Object().Position(),
                                  .time = -lastOffset,
                                  .star = &star,
                                  .starBehaviour = star.GetComponent<NodeMapStar>(),
                                  .target = &target};
}

void NodeStarAnim::OnCreate() {
    animations.Fill();
    pools = GetComponent<NodeMapPools>();
}

void NodeStarAnim::OnUpdate() {
    // Runs backwards, because Land() despawns flights during the walk.
    for (std::size_t i = animations.Actives().size(); i-- > 0;) {
        StarAnim& flight = *animations.Actives()[i];
        if (flight.time >= 1) {
            Land(flight);
        } else {
            flight.time += Time::Delta() / speed;
            flight.star->SetPosition(LerpUnclamped(flight.fromPos, flight.toPos, animCurve.Evaluate(flight.time)));
        }
    }
}

void NodeStarAnim::Land(StarAnim& flight) {
    // The effect takes its place from the star, so it must come before the star is despawned.
    if (flight.starBehaviour) flight.starBehaviour->OnAnimDone();
    flight.target->AddStar(true);
    pools->DespawnStarAnim(flight.star);
    animations.Despawn(&flight);
}

}  // namespace Corvane
