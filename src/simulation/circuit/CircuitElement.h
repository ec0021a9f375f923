#pragma once

#include "engine/math/Vector.h"
#include "framework/Point.h"
#include "messages/Forward.h"
#include "simulation/circuit/Rectangle.h"

#include <array>
#include <cmath>
#include <string>

namespace Corvane::Sim {

enum class ElementType {
    UNDEFINED = 0,
    GROUND = 100,
    VOLTAGE = 200,
    CURRENT = 300,
    WIRE = 400,
    CAPACITOR = 500,
    INDUCTOR = 600,
    TRANSFORMER = 700,
    RESISTOR = 800,
    RESISTOR_POWER = 801,
    SWITCH = 900,
};

// A part of the electric network, lying between two points of the lattice. Posts on the same point form a node; the
// circuit solves for the voltages of the nodes, and each element derives its current from the voltages at its posts.
class CircuitElement {
public:
    // End points are kept in element units: so many per step of the lattice.
    static constexpr int gridScale = 16;
    static constexpr int maxPosts = 4;

    // Names the one circuit that all elements stamp into.
    static void Init(Circuit* solvedCircuit) { circuit = solvedCircuit; }

    explicit CircuitElement(ICircuitEntityBehaviour* entity) : owner(entity) {}
    CircuitElement(const CircuitElement&) = delete;
    CircuitElement& operator=(const CircuitElement&) = delete;
    virtual ~CircuitElement() = default;

    virtual std::string ToString() const;
    virtual void Init(int ax, int ay, int bx, int by);
    // Before every solve: enters the values that change while the circuit runs.
    virtual void Update();
    virtual void Reset() { volts = {}; }
    // At the start of every step.
    virtual void StartIteration() {}
    // Once per analysis: enters the fixed values, and marks the rows that Update will write to.
    virtual void Stamp() {}
    virtual void CalculateCurrent() {}
    virtual void SetPoints();
    virtual bool HasGroundConnection(int /*post*/) const { return false; }
    virtual bool GetConnection(int /*postA*/, int /*postB*/) const { return true; }
    virtual int GetPostCount() const { return 2; }
    virtual Point GetPost(int post) const;
    // Receives the solved current of the element's voltage source.
    virtual void SetCurrent(int /*source*/, float solved) { current = solved; }
    virtual int GetVoltageSourceCount() const { return 0; }
    virtual float VoltageDiff() const { return volts[0] - volts[1]; }
    virtual float GetVoltageForPost(int post) const { return volts[post]; }
    virtual float Power() const { return VoltageDiff() * current; }

    void SetNodeVoltage(int post, float voltage) {
        volts[post] = voltage;
        CalculateCurrent();
    }
    void SetNode(int post, int node) { nodes[post] = node; }
    int GetNode(int post) const { return nodes[post]; }
    void SetVoltageSource(int /*n*/, int index) { voltSource = index; }
    int GetInternalNodeCount() const { return 0; }

    ElementType Type() const { return type; }
    float GetCurrent() const { return current; }
    float CurrentAbs() const { return std::abs(current); }
    float VoltageDiffAbs() const { return std::abs(VoltageDiff()); }
    bool IsNonLinear() const { return isNonLinear; }
    const BoundingBox& GetBoundingBox() const { return boundingBox; }
    // The current times the element's extent on the lattice.
    Vec2 GetVelocity() const { return velocity; }

    int XFrom() const { return x; }
    int YFrom() const { return y; }
    int XTo() const { return x2; }
    int YTo() const { return y2; }
    int XFromUnMult() const { return x / gridScale; }
    int YFromUnMult() const { return y / gridScale; }
    int XToUnMult() const { return x2 / gridScale; }
    int YToUnMult() const { return y2 / gridScale; }
    Point From() const { return {XFromUnMult(), YFromUnMult()}; }
    Point To() const { return {XToUnMult(), YToUnMult()}; }

    // Moves the first end point to a lattice point. A registered element is moved through Circuit::MoveElement.
    void MoveTo(int toX, int toY);

    static bool ComparePair(int a1, int a2, int b1, int b2) { return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1); }

    ICircuitEntityBehaviour* owner;
    int flags = 0;

protected:
    static inline Circuit* circuit = nullptr;  // Set for as long as the simulator lives.

    ElementType type = ElementType::UNDEFINED;
    std::array<int, maxPosts> nodes{};
    std::array<float, maxPosts> volts{};
    float current = 0;
    int voltSource = 0;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    int dx = 0, dy = 0;
    float dn = 0;
    Point point1, point2;
    bool isNonLinear = false;
    Vec2 velocity{0, 0};
    BoundingBox boundingBox;

private:
    friend class ElementRegistry;
    int listIndex = -1;  // Its place in the registry, if it has one.
};

}  // namespace Corvane::Sim
