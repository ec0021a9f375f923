#pragma once

#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "simulation/circuit/Resistor.h"

namespace Corvane::Behaviours::Entities {

// What towers and transformers share: no element of their own, only the link resistors to their neighbours.
// A link is recorded at one of its two ends.
class JunctionBehaviour : public ICircuitEntityBehaviour {
public:
    int NumResistors() const { return numSides; }
    const std::shared_ptr<Resistor>& GetResistor(int n) const { return _resistors.at(Index(n)); }
    void AddResistor(std::shared_ptr<Resistor> resistor, int n) { _resistors.at(Index(n)) = std::move(resistor); }
    void RemoveResistor(int n) { AddResistor(nullptr, n); }

    // The first resistor there is, in direction order.
    Resistor* GetCircuitElement() const final {
        for (const auto& resistor : _resistors) {
            if (resistor) return resistor.get();
        }
        return nullptr;
    }

    void OnEnable() override { _resistors = {}; }

protected:
    template <class Measure> float MeanOverResistors(Measure measure) const {
        float sum = 0;
        float count = 0;
        for (const auto& resistor : _resistors) {
            if (!resistor) continue;
            sum += measure(*resistor);
            ++count;
        }
        return count > 0 ? sum / count : 0;
    }

private:
    std::array<std::shared_ptr<Resistor>, numSides> _resistors;
};

}  // namespace Corvane::Behaviours::Entities
