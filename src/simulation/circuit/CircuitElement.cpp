/*
 * Keeps an element's geometry and the velocity that follows from its current. Init and MoveTo set
 * the end coordinates, in grid units times gridScale, and SetPoints derives from them what
 * GetPost, Update and ToString read. MoveTo calls SetPoints itself but Init does not, so it has to
 * be called after Init before those are used.
 */
#include "simulation/circuit/CircuitElement.h"

#include <algorithm>
#include <fmt/core.h>

namespace Corvane::Sim {
namespace {

const char* NameOf(ElementType type) {
    switch (type) {
    case ElementType::GROUND: return "GROUND";
    case ElementType::VOLTAGE: return "VOLTAGE";
    case ElementType::CURRENT: return "CURRENT";
    case ElementType::WIRE: return "WIRE";
    case ElementType::CAPACITOR: return "CAPACITOR";
    case ElementType::INDUCTOR: return "INDUCTOR";
    case ElementType::TRANSFORMER: return "TRANSFORMER";
    case ElementType::RESISTOR: return "RESISTOR";
    case ElementType::RESISTOR_POWER: return "RESISTOR_POWER";
    case ElementType::SWITCH: return "SWITCH";
    case ElementType::UNDEFINED: break;
    }
    return "UNDEFINED";
}

// Takes the ends in either order: (3, 1) and (1, 2) give the corner (1, 1) and a size of 2 by 1.
Rectangle Enclose(int x, int y, int x2, int y2) {
    return {static_cast<float>(std::min(x, x2)), static_cast<float>(std::min(y, y2)),
            static_cast<float>(std::abs(x2 - x)), static_cast<float>(std::abs(y2 - y))};
}

}  // namespace

std::string CircuitElement::ToString() const {
    return fmt::format("CircuitElement {{type:{}, p1.x: {}, p1.y: {} p2.x: {}, p2.y: {}}}", NameOf(type), point1.x,
                       point1.y, point2.x, point2.y);
}

void CircuitElement::Init(int ax, int ay, int bx, int by) {
    x = ax * gridScale;
    y = ay * gridScale;
    x2 = bx * gridScale;
    y2 = by * gridScale;
    flags = 0;
    boundingBox = {Enclose(x, y, x2, y2)};
    velocity = {0, 0};
}

void CircuitElement::Update() {
    velocity = {current * static_cast<float>(dx) / gridScale, current * static_cast<float>(dy) / gridScale};
}

// The box's dpx1 and dpy1 form a unit normal: dx 3 and dy 4 give dn 5 and (0.8, -0.6). The ends
// must differ, since dn is the divisor.
void CircuitElement::SetPoints() {
    dx = x2 - x;
    dy = y2 - y;
    const auto across = static_cast<float>(dx);
    const auto up = static_cast<float>(dy);
    dn = std::sqrt(across * across + up * up);
    boundingBox.dpx1 = up / dn;
    boundingBox.dpy1 = -across / dn;
    point1 = {x, y};
    point2 = {x2, y2};
}

Point CircuitElement::GetPost(int post) const {
    if (post < 0 || post >= GetPostCount()) return {0, 0};
    return post == 0 ? point1 : point2;
}

void CircuitElement::MoveTo(int toX, int toY) {
    // Needs the old x and y, so it comes before they change: in grid units, an element from (1, 0)
    // to (2, 0) moved to (3, 0) ends at (4, 0).
    x2 += toX * gridScale - x;
    y2 += toY * gridScale - y;
    x = toX * gridScale;
    y = toY * gridScale;
    boundingBox = {Enclose(x, y, x2, y2)};
    SetPoints();
}

}  // namespace Corvane::Sim
