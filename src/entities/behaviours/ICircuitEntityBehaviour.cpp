/*
 * Looks up the template's named points once on creation and answers later queries from those
 * stored pointers. It also guards the line slots and picks the frequency to display.
 */
#include "entities/behaviours/ICircuitEntityBehaviour.h"

#include "messages/ModuleRefs.h"
#include "simulation/CircuitMonitor.h"
#include "simulation/HzMonitor.h"
#include "simulation/Simulator.h"

namespace Corvane::Interfaces {

void ICircuitEntityBehaviour::OnCreate() {
    _notificationAnchor = Object().Find("IconPoint");
    _audioHolder = Object().Find("Audio");
    _wireHolder = Object().Find("Powerlines");
    // This has to follow the lookup of the holder, which FindWirePoints reads.
    _wirePoints = FindWirePoints();
}

std::vector<SceneObject*> ICircuitEntityBehaviour::FindWirePoints() const {
    std::vector<SceneObject*> points;
    for (const char* name : {"Powerline_point_N", "Powerline_point_E", "Powerline_point_S", "Powerline_point_W"}) {
        // A missing point is stored as null so that each later point keeps its direction as index.
        points.push_back(_wireHolder ? _wireHolder->Find(name) : nullptr);
    }
    return points;
}

SceneObject* ICircuitEntityBehaviour::GetWirePoint(int dir, int /*n*/) const {
    return WirePointAt(dir);
}

SceneObject* ICircuitEntityBehaviour::WirePointAt(int index) const {
    // A negative index becomes a huge unsigned number, so this one comparison rejects both ends.
    return Index(index) < _wirePoints.size() ? _wirePoints[Index(index)] : nullptr;
}

void ICircuitEntityBehaviour::SetLine(int n, LineData* value) {
    if (IsLineSlot(n)) _lines[Index(n)] = value;
}

float ICircuitEntityBehaviour::HzAtSetting(float setting) const {
    const auto circuit = Modules()->simulator->GetCircuitMonitor().GetCircuit(this);
    // A circuit with consumers shows its own frequency, or 0 for an entity set to 0. Otherwise the
    // setting alone picks between the two fixed values.
    if (circuit && circuit->consumers > 0) return setting == 0 ? 0 : circuit->Hz;
    return setting == 0 ? HzMonitor::noHz : HzMonitor::maxHz;
}

}  // namespace Corvane::Interfaces
