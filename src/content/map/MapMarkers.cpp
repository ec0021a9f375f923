/*
 * Builds the level nodes and star gates as stacks of flat drawings and hands the pieces to the
 * behaviours that run them. Each builder adds child drawings first and then stores references to
 * some of them in the behaviour. A node's look is read anew from its state on each frame of the
 * map's life, while a gate's padlock is moved by an animator whose states call the pose functions
 * here. The pools get no finished objects but templates, a name with a building function.
 */
#include "content/map/MapMarkers.h"

#include "content/kit/Theme.h"
#include "content/map/PowerLine.h"
#include "engine/canvas/WorldText.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Ease.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Layers.h"
#include "framework/ResourceManager.h"
#include "presentation/effects/ParticleKiller.h"
#include "ui/map/NodeButtonBehaviour.h"
#include "ui/map/NodeGateBehaviour.h"
#include "ui/map/NodeMapPools.h"
#include "ui/map/NodeStarAnim.h"

namespace Corvane::Content {
namespace {

// From back to front. Parts that share a value have no set order between them, so what may overlap
// needs two different ones.
enum Order { Halo = 1, Rim, Face, Figure, Cover, Badge, OnBadge, Star, FlyingStar };

constexpr float nodeSize = 1.5f;
constexpr float gateSize = 1.9f;

constexpr NodeMapColors mapColors{.nodeActive = liveWire,
                                  .nodeDeactive = Color::Hex(0x5F6888),
                                  .nodeUnplayed = Color::Hex(0xFFD23F),
                                  .labelActive = theme.ink,
                                  .labelDeactive = Color::Hex(0xD5DCEE),
                                  .labelUnplayed = theme.ink};

SpriteRenderer& ShowDrawing(SceneObject& object, const std::string& sprite, float width, int order) {
    auto& drawing = object.AddComponent<SpriteRenderer>();
    drawing.sprite = ResourceManager::LoadSprite(sprite);
    drawing.size = drawing.sprite->Size() * (width / drawing.sprite->Size().x);
    drawing.sortingOrder = order;
    return drawing;
}

WorldText& AddNumber(SceneObject& parent, Vec2 offset, float size, int order) {
    auto& number = parent.AddChild("Number", {offset, 0}).AddComponent<WorldText>(size);
    number.sortingOrder = order;
    return number;
}

// A closed node wears a lock, and the one to play next beckons.
void ShowState(NodeButtonBehaviour& node, MapLife& life) {
    SpriteRenderer& lock = AddDrawing(node.Object(), "MapLock", {0.46f, -0.42f}, 0.48f, Badge);
    SpriteRenderer& halo = AddDrawing(node.Object(), "MapHalo", {}, nodeSize, Halo);
    SpriteRenderer& pointer = AddDrawing(node.Object(), "MapPointer", {}, 0.7f, Star);
    // The references name scene objects and not locals, so they stay good after this function
    // returns. The drawings are children of the node that the listener is added for.
    life.onFrame.Add(&node, [&] {
        const bool isOpen = node.State() == NodeState::Open;
        lock.SetEnabled(node.State() == NodeState::Closed);
        halo.SetEnabled(isOpen);
        pointer.SetEnabled(isOpen);
        if (!isOpen) return;
        // One beat takes 1.4 seconds. The halo grows from 0.8 to 1.45 and has faded to nothing by
        // the end, which hides its jump back to the start. The pointer's sine is 0 at both ends of
        // the beat, so it rises from 0.98 to 1.2 and returns without a jump.
        const float beat = Repeat(Time::Now() / 1.4f, 1);
        halo.Object().SetLocalScale(Vec3{0.8f + 0.65f * Eased(Ease::OutCubic, beat)});
        halo.color = Color::White().WithAlpha(1 - beat * beat);
        pointer.Object().SetLocalPosition({0, 0.98f + 0.22f * std::sin(beat * pi), 0});
    });
}

void PoseImpact(SceneObject& padlock, float t) {
    padlock.SetLocalScale(Vec3{1 + 0.22f * std::sin(t * pi) * (1 - t)});
    padlock.SetLocalEulerAngles({0, 0, 9 * std::sin(t * 3 * pi) * (1 - t)});
}

// The shake is squeezed into the first half, and the shackle starts to rise at 0.4, so the two
// overlap a little. The shackle goes from the height 0.1 that AddGate gives it to 0.3, and is
// found by its sprite's name.
void PoseOpening(SceneObject& padlock, float t) {
    PoseImpact(padlock, Clamp01(2 * t));
    padlock.Find("MapShackle")->SetLocalPosition({0, 0.1f + 0.2f * Eased(Ease::OutBack, InverseLerp(0.4f, 1, t)), 0});
}

// InBack first dips below 0, so the padlock swells slightly before it shrinks to nothing.
void PoseVanishing(SceneObject& padlock, float t) {
    padlock.SetLocalScale(Vec3{1 - Eased(Ease::InBack, t)});
}

AnimatorController PadlockMotion() {
    return {.states = {{.name = "Locked"},
                       {.name = "Impact", .seconds = 0.3f, .pose = PoseImpact, .next = "Locked"},
                       {.name = "Opening", .seconds = 0.7f, .pose = PoseOpening, .next = "Vanishing"},
                       {.name = "Vanishing", .seconds = 0.4f, .pose = PoseVanishing, .next = "Gone"},
                       {.name = "Gone", .seconds = 0.4f, .next = "Unlocked"},
                       {.name = "Unlocked", .onEnter = PadlockUnlocked}},
            .transitions = {{"Impact", "Impact", "Locked"}, {"Impact", "Impact", "Impact"}, {"Unlock", "Opening"}}};
}

ParticleSystem& AddSparks(SceneObject& object) {
    object.layer = Layers::Map;
    auto& sparks = object.AddComponent<ParticleSystem>();
    sparks.material = Material::Transparent();
    sparks.material->mainTexture = ParticleSystem::DotTexture(0.7f);
    sparks.color = theme.gold;
    sparks.otherColor = Color::White();
    sparks.lifetime = {0.35f, 0.7f};
    sparks.size = {0.08f, 0.22f};
    sparks.sizeOverLifetime = Curve::Linear(0, 1, 1, 0.2f);
    sparks.sortingOrder = Star;
    return sparks;
}

// With no steady emission and no loop, the 26 sparks of the burst are all there is.
void BuildImpact(SceneObject& impact) {
    ParticleSystem& sparks = AddSparks(impact);
    sparks.loop = false;
    sparks.emissionRate = 0;
    sparks.burst = 26;
    sparks.radialSpeed = {3, 6};
    sparks.drag = 3;
    impact.AddComponent<ParticleKiller>().particles = sparks;
}

void BuildFlyingStar(SceneObject& star) {
    ParticleSystem& trail = AddSparks(star);
    // The sparks stay where they were born, so the moving star leaves them behind as a trail.
    trail.worldSpace = true;
    trail.emissionRate = 45;
    trail.radialSpeed = {0.2f, 0.8f};
    ShowDrawing(star, "MapStar", 0.95f, FlyingStar);
    star.AddComponent<NodeMapStar>().particleImpact = {"StarImpact", BuildImpact};
}

// The function is run later, so it keeps copies of the sprite's name and the numbers.
Template DrawingTemplate(std::string name, std::string sprite, float width, int order) {
    return {std::move(name), [=](SceneObject& object) {
                object.layer = Layers::Map;
                ShowDrawing(object, sprite, width, order);
            }};
}

}  // namespace

NodeButtonBehaviour& AddLevelNode(SceneObject& parent, const std::string& level, Vec3 position, MapLife& life) {
    SceneObject& object = parent.AddChild(level, position);
    object.AddComponent<BoxCollider>(Vec3{nodeSize + 0.1f});
    AddDrawing(object, "MapNodeRim", {}, nodeSize, Rim);

    auto& node = object.AddComponent<NodeButtonBehaviour>();
    node.level = level;
    // The level's file name alone decides this, and the search minds upper and lower case.
    node.isPuzzle = level.find("puzzle") != level.npos;
    node.puzzleParent = object.AddChild("Puzzle", {-0.46f, -0.42f, 0});
    node.starsDistance = 0.72f;
    node.starsAngle = 40;
    node.button = AddDrawing(object, "MapNode", {}, nodeSize, Face);
    node.levelText = AddNumber(object, {}, 0.62f, Figure);
    node.colors = mapColors;
    ShowState(node, life);
    return node;
}

NodeGateBehaviour& AddGate(SceneObject& parent, std::string name, int requiredStars, Vec3 position) {
    SceneObject& object = parent.AddChild(std::move(name), position);
    AddDrawing(object, "MapGateRim", {}, gateSize, Rim);
    AddDrawing(object, "IconElectricity", {}, 0.85f, Figure).color = theme.ink;

    // All that goes away on opening hangs under this object, with the star count. The rim, the
    // face and the electricity icon belong to the gate itself; the cover hides the icon until the
    // padlock shrinks.
    SceneObject& padlock = object.AddChild("Padlock");
    AddDrawing(padlock, "MapGate", {}, gateSize, Cover).color = theme.ink;
    AddDrawing(padlock, "MapShackle", {0, 0.1f}, 0.74f, Badge);
    AddDrawing(padlock, "MapPadlock", {0, 0.1f}, 0.74f, OnBadge);
    AddDrawing(padlock, "MapPlate", {0, -0.72f}, 1.3f, Badge);
    AddDrawing(padlock, "MapStar", {-0.29f, -0.71f}, 0.48f, OnBadge);

    auto& gate = object.AddComponent<NodeGateBehaviour>();
    gate.requiredStars = requiredStars;
    gate.animator = padlock.AddComponent<Animator>(PadlockMotion());
    gate.label = AddNumber(padlock, {0.21f, -0.72f}, 0.42f, OnBadge);
    gate.label->color = theme.paper;
    gate.diamond = AddDrawing(object, "MapGate", {}, gateSize, Face);
    gate.colors = mapColors;
    return gate;
}

void SetMapTemplates(NodeMapPools& pools) {
    pools.starTemplate = DrawingTemplate("Star", "MapStar", 0.56f, Star);
    pools.starAnimTemplate = {"FlyingStar", BuildFlyingStar};
    pools.puzzleTemplate = DrawingTemplate("PuzzlePiece", "MapPuzzle", 0.48f, Badge);
}

// The child is named after its sprite, which PoseOpening relies on. All drawings lie at Z 0 of
// their parent, so the order has to tell them apart.
SpriteRenderer& AddDrawing(SceneObject& parent, const std::string& sprite, Vec2 offset, float width, int order) {
    return ShowDrawing(parent.AddChild(sprite, {offset, 0}), sprite, width, order);
}

}  // namespace Corvane::Content
