/*
 * Registers a template and a portrait sprite for each entity model. Copies made from a template
 * share one Blueprint, which holds the model and its baked meshes. BuildEntity adds only the parts
 * that the model has, and AddSound follows, because it hangs its emitter on a child made there.
 * Names are kept as views in the map and in the templates, so the text behind EntityModels must
 * outlive both.
 */
#include "content/templates/EntityTemplates.h"

#include "content/effects/PlantMotion.h"
#include "content/models/Baking.h"
#include "content/models/EntityModel.h"
#include "content/models/Portrait.h"
#include "engine/audio/AudioComponents.h"
#include "engine/platform/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/PerRun.h"
#include "framework/ResourceManager.h"
#include "presentation/audio/Sounds.h"

#include <map>

namespace Corvane::Content {

using namespace Engine;

namespace {

constexpr Vec2 thumbnailSize{128};
constexpr float soundHeight = 0.3f;
// Read by the same index as the side points of a model, which must therefore come in this order
// and number at most four.
constexpr const char* sidePointNames[] = {"Powerline_point_N", "Powerline_point_E", "Powerline_point_S",
                                          "Powerline_point_W"};

// What all copies of one template share. Having the same meshes lets them be drawn in one call.
struct Blueprint {
    explicit Blueprint(EntityModel built) : model(std::move(built)) {}

    EntityModel model;
    // Empty until the first renderer asks for it.
    MeshPtr body;
    MeshPtr rotor;
    // One pane serves all windows. AddWindows scales it to the width and height of each.
    MeshPtr pane = Bake(WindowPane(Color::White()));
};

using BlueprintPtr = std::shared_ptr<Blueprint>;

SceneObject& AddPlaced(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& child = parent.AddChild(std::move(name), place.position);
    child.SetLocalEulerAngles({place.pitch, place.yaw, place.roll});
    return child;
}

void AddBody(SceneObject& root, const BlueprintPtr& blueprint) {
    // The function holds the blueprint by shared pointer, so it lives as long as a renderer may
    // still ask for the mesh. The first to ask bakes it, and the others get the same one.
    LazyMeshRenderer::Attach(root.AddChild("Mesh"), [blueprint] {
        if (!blueprint->body) blueprint->body = Bake(blueprint->model.body);
        return blueprint->body;
    });
}

void AddRotor(SceneObject& root, const BlueprintPtr& blueprint) {
    // Baked at once, unlike the body, but also only for the first copy.
    if (!blueprint->rotor) blueprint->rotor = Bake(blueprint->model.rotor);
    SceneObject& rotor = AddPlaced(root, "Rotor", blueprint->model.hub);
    MeshRenderer::Attach(rotor, blueprint->rotor, PaintedMaterial());
    TurnRotor(root, rotor);
}

void AddWindows(SceneObject& root, const Blueprint& blueprint) {
    // All windows start out dark and share this material.
    const MaterialPtr dark = Managers::ResourceManager::LoadMaterial("WindowsDark");
    SceneObject& windows = root.AddChild("Windows");
    for (const Window& window : blueprint.model.windows) {
        SceneObject& pane = AddPlaced(windows, "Window", window.place);
        pane.SetLocalScale({window.width, window.height, 1});
        MeshRenderer::Attach(pane, blueprint.pane, dark).shadowCastingMode = ShadowCastingMode::Off;
    }
}

// These children are found by name. AddSound needs "Audio", and the side points carry the name of
// their side, while all other line points share one name.
void AddCircuitPoints(SceneObject& root, const EntityModel& model) {
    root.AddChild("IconPoint", {0, model.iconHeight, 0});
    root.AddChild("Audio", {0, soundHeight, 0});
    SceneObject& lines = root.AddChild("Powerlines");
    for (std::size_t side = 0; side < model.sidePoints.size(); ++side)
        lines.AddChild(sidePointNames[side], model.sidePoints[side]);
    for (const Vec3& point : model.linePoints) lines.AddChild("Powerline_point", point);
}

// Goes by the beginning of the name, so every template that starts with "House" gets the murmur.
// Such a model needs at least one side or line point, or there is no "Audio" child to hold the
// emitter.
void AddSound(SceneObject& root, std::string_view templateName) {
    constexpr std::pair<std::string_view, Sounds::Name> loops[] = {{"HydroPlant", Sounds::hydroPlant},
                                                                   {"WindPlant", Sounds::windPlant},
                                                                   {"SolarPlant", Sounds::solarPlant},
                                                                   {"House", Sounds::cityStatus}};
    for (const auto& [family, loop] : loops)
        if (templateName.starts_with(family)) root.Find("Audio")->AddComponent<SoundEmitter>(loop);
}

void BuildEntity(SceneObject& root, const BlueprintPtr& blueprint) {
    const EntityModel& model = blueprint->model;
    AddBody(root, blueprint);
    // An empty part is skipped, so a model without a rotor gets no child for it.
    if (!model.rotor.Facets().empty()) AddRotor(root, blueprint);
    if (const auto& fall = model.waterfall) AddFallingWater(root, fall->lip, fall->foot, fall->width);
    if (!model.windows.empty()) AddWindows(root, *blueprint);
    if (!model.sidePoints.empty() || !model.linePoints.empty()) AddCircuitPoints(root, model);
}

Template EntityTemplate(const NamedModel& named) {
    // A reference to the slot in the map, so that filling it below stores the blueprint for the
    // next request under this name.
    BlueprintPtr& blueprint = PerRun<std::map<std::string_view, BlueprintPtr>>()[named.name];
    if (!blueprint) blueprint = std::make_shared<Blueprint>(named.build());
    // Captures a copy of the shared pointer, not the reference to the slot, so the template keeps
    // its blueprint by itself.
    return {std::string(named.name), [blueprint, name = named.name](SceneObject& root) {
                BuildEntity(root, blueprint);
                AddSound(root, name);
            }};
}

// Builds the model anew for each painting and leaves the shared blueprint alone.
Sprite Thumbnail(const std::string& name, const NamedModel& named) {
    return {name, thumbnailSize,
            [named](int width, int height) { return PaintPortrait(named.build().Assembled(), width, height); }};
}

}  // namespace

void RegisterEntityTemplates() {
    // Both functions copy what they need from the loop, since they run after it has moved on.
    // Templates and sprites are found by the model's name after their prefix.
    for (const NamedModel& named : EntityModels()) {
        const std::string name(named.name);
        Resources::Register<Template>("Prefabs/" + name, [named] { return EntityTemplate(named); });
        Resources::Register<Sprite>("Sprites/thumb_" + name, [=] { return Thumbnail("thumb_" + name, named); });
    }
}

}  // namespace Corvane::Content
