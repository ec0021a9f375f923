#include "presentation/power/NewLineManager.h"

#include "engine/render/Spline.h"
#include "entities/behaviours/CableBehaviour.h"
#include "framework/geometry/CurveUtil.h"
#include "presentation/power/LinkCoord.h"

#include <fmt/core.h>

namespace Corvane::Managers {
namespace {

// The inner nodes of a wire keep this share of their height above the ground.
constexpr float SPLINE_BEND_DROP = 0.7f;
constexpr int wireSegments = 2;
constexpr float wireThickness = 0.02f;

void BendSpline(Spline& wire, Vec3 from, Vec3 to) {
    constexpr Vec3 drop{1, SPLINE_BEND_DROP, 1};
    wire.Node(0).SetLocalPosition(from);
    wire.Node(1).SetLocalPosition(Lerp(from, to, 0.25f) * drop);
    wire.Node(2).SetLocalPosition(Lerp(from, to, 0.75f) * drop);
    wire.Node(3).SetLocalPosition(to);
    wire.UpdateSpline();
}

}  // namespace

NewLineManager::NewLineManager() {
    SceneObject& root = SceneObject::Create("SplinesPool");
    for (int i = 0; i < MAX_SPLINES; ++i) {
        Spline& wire = CurveUtil::CreateSpline({0, 0, -0.5f}, {0, 0, 0.5f}, wireSegments, wireThickness);
        wire.Object().name = fmt::format("Spline_{:03}", i);
        wire.Object().SetActive(false);
        wire.Object().SetParent(&root);
        deactiveSplines.push_back(&wire);
    }

    Messenger::AddListener(this, &NewLineManager::OnLevelUnloading);
    Messenger::AddListener(this, &NewLineManager::OnEntityConnected);
    Messenger::AddListener(this, &NewLineManager::OnEntityWillDisconnect);
    Messenger::AddListener(this, &NewLineManager::OnWillRemoveEntity);
    Messenger::AddListener(this, &NewLineManager::OnCableReady);
}

void NewLineManager::OnLevelUnloading(const NLevelUnloading&) {
    for (auto& [link, span] : splinemap) Despawn(span);
}

void NewLineManager::OnEntityConnected(const NEntityConnected& msg) {
    if (msg.entity) DrawLines(*msg.entity);
}

// A tower turns whenever its links change, and takes the ends of all its wires along.
void NewLineManager::OnCableReady(const NCableReady& msg) {
    DrawLines(*msg.cable);
}

void NewLineManager::OnEntityWillDisconnect(const NEntityWillDisconnect& msg) {
    if (msg.entity) RemoveLines(*msg.entity);
}

void NewLineManager::OnWillRemoveEntity(const NWillRemoveEntity& msg) {
    if (const auto* entity = msg.entity->As<ICircuitEntityBehaviour>()) RemoveLines(*entity);
}

void NewLineManager::DrawLines(const ICircuitEntityBehaviour& entity) {
    for (int side = 0; side < Direction::count; ++side) {
        const ICircuitEntityBehaviour* neighbour = entity.GetConnection(side);
        if (!neighbour) continue;
        // Always upwards or to the right, so that a link has the same ends whichever of them asks for it.
        const int opposite = Direction::Opposite(side);
        side < opposite ? DrawLine(entity, *neighbour, side) : DrawLine(*neighbour, entity, opposite);
    }
}

void NewLineManager::DrawLine(const ICircuitEntityBehaviour& from, const ICircuitEntityBehaviour& to, int side) {
    const int count = std::min(std::max(from.GetWirePointsPerSide(), to.GetWirePointsPerSide()), MAX_SPLINES_PER_SIDE);
    const WirePoints starts = PointsAcross(from, side, count);
    const WirePoints ends = PointsAcross(to, Direction::Opposite(side), count);

    // One change of the wiring asks for the same link many times, and bending is the dear part of loading a level.
    Span& span = splinemap[LinkCoord(from, side)];
    if (std::ssize(span.wires) == count && span.from == starts && span.to == ends) return;

    Despawn(span);
    span.from = starts;
    span.to = ends;
    for (int i = 0; i < count; ++i) SpawnSpline(starts[i], ends[i], span);
}

// In order across the link, so that its wires do not cross. An end with too few points uses its last one again.
NewLineManager::WirePoints NewLineManager::PointsAcross(const ICircuitEntityBehaviour& entity, int side, int count) {
    WirePoints points{};
    for (int i = 0; i < count; ++i) {
        const SceneObject* point = entity.GetWirePoint(side, std::min(i, entity.GetWirePointsPerSide() - 1));
        points[i] = (point ? *point : entity.Object()).Position();
    }
    const bool runsAlongZ = Direction::Step(side).x == 0;
    std::ranges::stable_sort(points.begin(), points.begin() + count, {},
                             [runsAlongZ](Vec3 point) { return runsAlongZ ? point.x : point.z; });
    return points;
}

void NewLineManager::RemoveLines(const ICircuitEntityBehaviour& entity) {
    for (int side = 0; side < Direction::count; ++side)
        if (const auto found = splinemap.find(LinkCoord(entity, side)); found != splinemap.end())
            Despawn(found->second);
}

void NewLineManager::SpawnSpline(Vec3 from, Vec3 to, Span& span) {
    if (deactiveSplines.empty()) return;
    Spline& wire = *span.wires.emplace_back(deactiveSplines.front());
    deactiveSplines.pop_front();
    BendSpline(wire, from, to);
    wire.Object().SetActive(true);
}

void NewLineManager::Despawn(Span& span) {
    for (Spline* wire : span.wires) {
        wire->Object().SetActive(false);
        deactiveSplines.push_back(wire);
    }
    span.wires.clear();
}

}  // namespace Corvane::Managers
