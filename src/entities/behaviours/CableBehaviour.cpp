/*
 * Reports a tower's readings as means over its recorded link resistors, skipping empty slots, and
 * collects its wire points.
 */
#include "entities/behaviours/CableBehaviour.h"

namespace Corvane::Behaviours::Entities {

float CableBehaviour::GetCurrent() const {
    return MeanOverResistors([](const Resistor& link) { return link.CurrentAbs(); });
}

float CableBehaviour::Vd() const {
    return MeanOverResistors([](const Resistor& link) { return link.VoltageDiffAbs(); });
}

float CableBehaviour::Power() const {
    return MeanOverResistors([](const Resistor& link) { return link.Power(); });
}

float CableBehaviour::Resistance() const {
    return MeanOverResistors([](const Resistor& link) { return link.Resistance(); });
}

std::vector<SceneObject*> CableBehaviour::FindWirePoints() const {
    // The index here is the wire's number, not a direction as in the base class. Without a holder
    // the tower has no wire points.
    return WireHolder() ? WireHolder()->Children() : std::vector<SceneObject*>();
}

}  // namespace Corvane::Behaviours::Entities
