#pragma once

#include "entities/behaviours/DummyGround.h"
#include "entities/behaviours/IGameEntityBehaviour.h"
#include "entities/definitions/ICircuitEntityDefinition.h"

#include <array>
#include <optional>
#include <vector>

namespace Corvane::Interfaces {

// An entity that wires attach to: everything but decoration. Directions are 0 up, 1 right, 2 down, 3 left.
// Its template names the points that the game looks for: "IconPoint", "Audio", and under "Powerlines" one
// "Powerline_point_N", "_E", "_S" and "_W".
class ICircuitEntityBehaviour : public IGameEntityBehaviour {
public:
    static constexpr int numSides = 4;

    ICircuitEntityDefinition& Data() const {
        return static_cast<ICircuitEntityDefinition&>(IGameEntityBehaviour::Data());
    }

    virtual CircuitElement* GetCircuitElement() const = 0;

    // An entity with a dummy ground counts as not connected.
    const DummyGround* GetGround() const { return _ground ? &*_ground : nullptr; }
    void SetGround(std::optional<DummyGround> ground) { _ground = std::move(ground); }
    void ClearGround() { _ground.reset(); }

    // The linked neighbours. Only the wiring manager writes them.
    int NumConnections() const { return numSides; }
    ICircuitEntityBehaviour* GetConnection(int dir) const { return _connections.at(Index(dir)).Get(); }
    void AddConnection(ICircuitEntityBehaviour* ent, int dir) { _connections.at(Index(dir)) = ent; }
    void RemoveConnection(int dir) { AddConnection(nullptr, dir); }

    SceneObject* WireHolder() const { return _wireHolder; }
    const std::vector<SceneObject*>& WirePoints() const { return _wirePoints; }
    virtual int GetWirePointsPerSide() const { return 1; }
    // Where wire `n` attaches on side `dir`; none when the template has no such point.
    virtual SceneObject* GetWirePoint(int dir, int n) const;

    SceneObject* AudioHolder() const { return _audioHolder; }

    // Storage for wire drawers and overlays that keep their state on the entity.
    virtual int LineCount() const { return numSides; }
    LineData* GetLine(int n) const { return IsLineSlot(n) ? _lines[Index(n)] : nullptr; }
    void SetLine(int n, LineData* value);
    void ClearLine(int n) { SetLine(n, nullptr); }
    std::vector<Ref<SceneObject>>& Wires() { return _wires; }
    PowerVizItem* vizItem = nullptr;
    bool isConnected = false;
    bool isDisrupted = false;

    void OnCreate() override;

protected:
    static constexpr std::size_t Index(int slot) { return static_cast<std::size_t>(slot); }

    virtual std::vector<SceneObject*> FindWirePoints() const;
    SceneObject* WirePointAt(int index) const;

    // The frequency to show over an entity that produces at this setting.
    float HzAtSetting(float setting) const;

private:
    bool IsLineSlot(int n) const { return n >= 0 && n < LineCount(); }

    std::array<Ref<ICircuitEntityBehaviour>, numSides> _connections{};
    std::optional<DummyGround> _ground;
    SceneObject* _wireHolder = nullptr;
    SceneObject* _audioHolder = nullptr;
    std::vector<SceneObject*> _wirePoints;
    std::array<LineData*, numSides> _lines{};
    std::vector<Ref<SceneObject>> _wires;
};

}  // namespace Corvane::Interfaces
