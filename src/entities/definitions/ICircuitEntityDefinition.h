#pragma once

#include "entities/definitions/IGameEntityDefinition.h"

#include <array>

namespace Corvane::Interfaces {

// The record of an entity that takes part in the circuit: it can be switched, linked, and can break down.
class ICircuitEntityDefinition : public IGameEntityDefinition {
public:
    using ConnectionOffsets = std::array<Point, 4>;

    // Announces a breakdown or its end. Only a write that clears BROKEN switches on; every other one switches off.
    void SetTags(EntityTags tags) override;

    ICircuitEntityBehaviour* GetOwner() const;

    // Where on the circuit's lattice the entity's elements sit.
    Point VirtualCoord() const { return _virtualCoord; }
    void SetVirtualCoord(Point coord) { _virtualCoord = coord; }

    bool On() const { return _on; }
    void SetOn(bool on);

    // Unit steps towards the linked neighbours, in no fixed order; (0, 0) marks a free slot.
    const ConnectionOffsets& Connections() const { return _connections; }
    ConnectionOffsets& Connections() { return _connections; }
    int ConnectionCount() const;

protected:
    using IGameEntityDefinition::IGameEntityDefinition;

    void CloneInTo(ICircuitEntityDefinition& copy) const;

    template <class Fields> void DescribeShared(Fields& fields) {
        IGameEntityDefinition::DescribeShared(fields);
        fields("_on", _on);
        fields("_connections", _connections);
    }

private:
    void AnnounceBreakdown(bool broken) const;

    bool _on = false;
    ConnectionOffsets _connections{};
    Point _virtualCoord;
};

}  // namespace Corvane::Interfaces

namespace Corvane::Data {
using BaseCircuitDefinition = Interfaces::ICircuitEntityDefinition;
}
