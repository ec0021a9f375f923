#pragma once

#include "engine/scene/Owner.h"
#include "messages/EntityType.h"
#include "presentation/power/PowerBand.h"

#include <optional>

namespace Corvane {

// One slot of the power overlay, which shows one entity at a time and reads its values anew on every frame:
//   a plant   a tile that turns red while its circuit is out of balance;
//   a house   a dotted ring for its demand, filled by a disc for its supply;
//   a tower   a dark disc and band for its capacity, filled by its current in the colour of its load tension.
class PowerViz {
public:
    PowerViz(std::string name, SceneObject& root);

    void Activate(ICircuitEntityBehaviour& shown);
    void Reset();
    // Shapes a tower's bands to its links.
    void SetSignature(int signature);
    void HidePowerLine() { powerLine.Hide(); }
    void Update(const CircuitMonitor& circuits);

    // None while the slot is free.
    ICircuitEntityBehaviour* Entity() const { return entity; }

private:
    struct Reading {
        float fill = 0;
        float tension = 0;
        bool operator==(const Reading&) const = default;
    };

    void ActivateConsumer();
    void ActivateCable();
    void UpdateProducer(const CircuitMonitor& circuits);
    void UpdateConsumer(const IConsumer& house);
    void UpdateCable(const CableBehaviour& tower);
    // False if that is what the shapes show already.
    bool Take(Reading reading);

    SceneObject& parent;
    FlatShape outline;
    FlatShape power;
    PowerBand powerLine;
    PowerBand powerCapacity;
    FlatShape tile;
    MeshPtr outlineDisc;
    MeshPtr powerDisc;
    MeshPtr quad;

    Ref<ICircuitEntityBehaviour> entity;
    EntityType kind{};
    float outlineSize = 0;
    float bandWidth = 0;
    std::optional<Reading> drawn;
};

}  // namespace Corvane
