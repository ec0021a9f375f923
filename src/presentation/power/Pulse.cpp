#include "presentation/power/Pulse.h"

#include "engine/math/Curve.h"
#include "engine/render/MeshRenderer.h"
#include "entities/behaviours/CableBehaviour.h"
#include "framework/ResourceManager.h"
#include "presentation/power/LinkCoord.h"
#include "presentation/power/PowerColors.h"

namespace Corvane {
namespace {

// Anything less is the solver's noise.
constexpr float leastCurrent = 0.1f;
constexpr float velocityStep = 96;
// Keeps the dot of a weak current from standing still.
constexpr float progressPerFrame = 0.005f;

// A dot swells as it passes a tower.
const Curve scaleCurve{{{0, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {1, 0.5f}}};

int StepsOf(float velocity) {
    return velocity > 0 ? CeilToInt(velocity / velocityStep) : FloorToInt(velocity / velocityStep);
}

Vec3 OnGround(Point point) {
    return {static_cast<float>(point.x), 0, static_cast<float>(point.y)};
}

}  // namespace

Pulse::Pulse(std::string name, SceneObject& root)
    : parent(root.AddChild(std::move(name))), dot("CurrentDot", parent, "VertexColorAlpha2700") {
    parent.SetActive(false);
    dot.Show(FlatShape::CreateDisc());
    dot.GetRenderer().sortingOrder = 1;
    // The dot has the colour of the band that it runs on, and would be lost on a wide one without a bright heart.
    FlatShape("Spark", dot.Object(), "PulseSpark").Show(ResourceManager::LoadMesh("PulseSpark"));
}

void Pulse::Spawn(CableBehaviour& cable, int side) {
    link = LinkCoord(cable, side);
    tower = cable;
    element = cable.GetResistor(side);
    dir = {};
    progress = 0;
    const Vec3 foot = cable.Object().Position() * Vec3{1, 0, 1};
    parent.SetPosition(foot + OnGround(Direction::Step(side)) * 0.5f);
}

void Pulse::Free() {
    link.reset();
    tower = nullptr;
    element = nullptr;
    parent.SetActive(false);
}

Point Pulse::GetVelocity(const CircuitElement& element) {
    if (!(element.CurrentAbs() > leastCurrent)) return {0, 0};
    return {StepsOf(element.GetVelocity().x), StepsOf(element.GetVelocity().y)};
}

void Pulse::Update(float frameTime) {
    const Point velocity = GetVelocity(*element);
    const bool flows = velocity != Point(0, 0);
    parent.SetActive(flows);
    if (!flows) {
        progress = 0;
        return;
    }
    Advance(velocity, frameTime);
    dot.Object().SetLocalPosition(dir * (progress - 0.5f));
    dot.Object().SetLocalScale(Vec3{scaleCurve.Evaluate(progress)});
    Paint();
}

void Pulse::Advance(Point velocity, float frameTime) {
    // To the solver a plant draws current out of the board, so the power runs against it.
    const Vec3 flow = -OnGround(velocity);
    // When the flow turns round, the dot sets off again from where it is.
    if (glm::dot(flow, dir) < 0) progress = 1 - progress;
    dir = Normalized(flow);

    const float speed = glm::length(flow) * Round(element->VoltageDiffAbs() * 1e8f) / 1000;
    progress = Repeat(speed * frameTime + (progress + progressPerFrame), 1);
}

void Pulse::Paint() {
    const float tension = tower->Tension();
    if (std::exchange(paintedTension, tension) != tension) dot.Paint(PowerColors::PowerAtTension(tension));
}

}  // namespace Corvane
