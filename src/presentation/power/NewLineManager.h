#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Forward.h"
#include "framework/Messenger.h"
#include "messages/CircuitMessages.h"
#include "messages/EntityMessages.h"
#include "messages/LevelMessages.h"

#include <array>
#include <deque>
#include <unordered_map>

namespace Corvane::Managers {

// Hangs one to three sagging wires between every two linked entities. They come from a pool that is made at the start
// and never grows; once it is empty, further wires are not drawn.
class NewLineManager : public Listener {
public:
    static constexpr int MAX_SPLINES = 256;
    static constexpr int MAX_SPLINES_PER_SIDE = 3;

    NewLineManager();

private:
    using WirePoints = std::array<Vec3, MAX_SPLINES_PER_SIDE>;

    // The wires of one link, and the points at its lower and its higher cell that they were hung from.
    struct Span {
        std::vector<Spline*> wires;
        WirePoints from{};
        WirePoints to{};
    };

    void OnLevelUnloading(const NLevelUnloading&);
    void OnEntityConnected(const NEntityConnected& msg);
    void OnEntityWillDisconnect(const NEntityWillDisconnect& msg);
    void OnWillRemoveEntity(const NWillRemoveEntity& msg);
    void OnCableReady(const NCableReady& msg);

    void DrawLines(const ICircuitEntityBehaviour& entity);
    void DrawLine(const ICircuitEntityBehaviour& from, const ICircuitEntityBehaviour& to, int side);
    void RemoveLines(const ICircuitEntityBehaviour& entity);
    void SpawnSpline(Vec3 from, Vec3 to, Span& span);
    void Despawn(Span& span);
    static WirePoints PointsAcross(const ICircuitEntityBehaviour& entity, int side, int count);

    std::deque<Spline*> deactiveSplines;
    std::unordered_map<Point, Span> splinemap;  // By link coordinate.
};

}  // namespace Corvane::Managers
