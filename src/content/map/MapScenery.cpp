/*
 * Builds the land, the sea and the buildings under one tilted ground object, so that places from
 * the atlas can be used as they are. Meshes are handed over as functions instead of being baked
 * here. Entity models are kept by ModelOf, so that bodies, rotors, windows and the height of the
 * wire all come from the same one. Apart from the rotors, which turn on the life's frame event,
 * nothing here moves.
 */
#include "content/map/MapScenery.h"

#include "content/land/LandModel.h"
#include "content/land/Palette.h"
#include "content/models/Baking.h"
#include "content/models/Noise.h"
#include "engine/platform/Time.h"
#include "engine/render/Light.h"
#include "engine/scene/PerRun.h"

#include <map>

namespace Corvane::Content {
namespace {

constexpr float towerScale = 1.35f;
constexpr float towerYaw = 60;
constexpr float rotorDegreesPerSecond = 110;
constexpr float hazeStart = 2;

// A std::map does not move its elements when it grows, so a returned reference stays valid while
// further models are made. AddRotor counts on that for its hub.
const EntityModel& ModelOf(Atlas::Model model) {
    auto& made = PerRun<std::map<Atlas::Model, EntityModel>>();
    if (!made.contains(model)) made[model] = model();
    return made[model];
}

// The rotor and the windows hang under the scaled building, so they grow with it.
float ScaleOf(Atlas::Model model) {
    if (model == SolarPlantModel) return 0.6f;
    return model == WindPlantModel ? 1.4f : 1.15f;
}

// Nothing of a land's water reaches beyond the horizon, and what comes near it fades into the sea's own colour.
ModelBuilder Hazy(const ModelBuilder& model) {
    ModelBuilder hazy;
    for (Facet facet : model.Facets()) {
        // The alpha is whole up to Z 3.5 and gone at 6.4; a corner at 4.95 keeps half. It is set
        // for each corner, so the fade runs smoothly across large facets too.
        for (int i = 0; i < 3; ++i) facet.colors[i].a *= Ramp(Atlas::horizon - 0.4f, 3.5f, facet.corners[i].z);
        if (facet.Centre().z < Atlas::horizon) hazy.Add(facet);
    }
    return hazy;
}

// Without the ice floes and rocks that would hang in the sky.
ModelBuilder BeforeHorizon(const ModelBuilder& model) {
    ModelBuilder kept;
    for (const Facet& facet : model.Facets()) {
        // Past Z 6.5 a facet stays only if its centre is above the sea: at Z 6.6 one at height 0
        // goes, and one at height 0.2 stays, so mountains keep their far sides.
        if (facet.Centre().z < Atlas::horizon - 0.3f || facet.Centre().y > 0) kept.Add(facet);
    }
    return kept;
}

void AddIsland(SceneObject& ground, const Atlas::Island& island) {
    SceneObject& object = ground.AddChild("Island", island.origin);
    // The three meshes below share one shaped land. Whichever is asked for first builds it, and
    // the others find it in the optional. The functions hold their own copy of the map, so they
    // don't depend on the atlas staying alive.
    const auto shaped = std::make_shared<std::optional<LandModel>>();
    const auto model = [shaped, land = island.land]() -> const LandModel& {
        return *shaped ? **shaped : shaped->emplace(LandModel::Build(land));
    };
    LazyMeshRenderer::Attach(object.AddChild("Turf"), [model] {
        return Bake(BeforeHorizon(model().ground));
    }).shadowCastingMode = ShadowCastingMode::Off;
    LazyMeshRenderer::Attach(object.AddChild("Scenery"), [model] { return Bake(BeforeHorizon(model().scenery)); });
    LazyMeshRenderer::Attach(
        object.AddChild("Water"), [model] { return Bake(Hazy(model().water)); }, Material::Water());
}

MeshPtr SeaMesh() {
    constexpr float step = 3, nearEdge = -12;
    const auto colorAt = [](Vec3 point) {
        const Color sea = AcrossWorlds(point.x, [](std::size_t world) { return PaletteOf(Climate(world)).sea; });
        const Color sky = AcrossWorlds(point.x, [](std::size_t world) {
            return Lerp(WorldLooks()[world].skyBottom, WorldLooks()[world].skyTop, 0.45f);
        });
        // The square keeps the haze thin until close to the horizon: at Z 5 the share of sky is
        // 0.6 * 0.625² = 0.23, and at the horizon 0.6.
        return Lerp(sea, sky, 0.6f * std::pow(InverseLerp(hazeStart, Atlas::horizon, point.z), 2.0f));
    };
    // Colours are set at corners and run straight between them, so the rows lie closer where the
    // haze bends.
    const std::array depths{nearEdge, hazeStart, 3.5f, 5.0f, 6.0f, Atlas::horizon};
    ModelBuilder sea;
    const auto add = [&](Vec3 a, Vec3 b, Vec3 c) { sea.Add(Facet{{a, b, c}, {colorAt(a), colorAt(b), colorAt(c)}}); };
    for (float x = -Atlas::worldWidth; x < 5 * Atlas::worldWidth; x += step) {
        for (std::size_t band = 1; band < depths.size(); ++band) {
            const float near = depths[band - 1], far = depths[band];
            add({x, 0, near}, {x, 0, far}, {x + step, 0, far});
            add({x, 0, near}, {x + step, 0, far}, {x + step, 0, near});
        }
    }
    return Bake(sea);
}

// TowerTop must use the same model and scale, or the wire would miss the tower.
void AddTower(SceneObject& ground, Vec3 place) {
    SceneObject& tower = ground.AddChild("Tower", place);
    tower.SetLocalEulerAngles({0, towerYaw, 0});
    tower.SetLocalScale(Vec3{towerScale});
    LazyMeshRenderer::Attach(tower, [model = WorldAt(place.x).tower] { return Bake(ModelOf(model).body); });
}

// The sky's share of the light comes from straight above, which the tilted ground gets less of.
void AddSun(SceneObject& ground) {
    // As a child of the ground the sun is tilted along with it, so its angles are counted from the
    // ground.
    SceneObject& sun = ground.AddChild("Sun");
    sun.SetLocalEulerAngles({50, 58, 0});
    Light& light = sun.AddComponent<Light>();
    light.groundColor = Lerp(light.groundColor, light.skyColor, 0.5f);
}

// Each pane is made around the middle and then moved to its window. They share one mesh, so a
// single colour lights the whole building; the white leaves that colour unchanged.
MeshPtr WindowsMesh(const EntityModel& model) {
    ModelBuilder panes;
    for (const Window& window : model.windows) {
        const float x = window.width / 2, y = window.height / 2;
        ModelBuilder pane;
        pane.Quad({-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}, Color::White());
        panes.Add(pane, window.place);
    }
    return Bake(panes);
}

void AddRotor(SceneObject& turbine, MapLife& life) {
    const Placement& hub = ModelOf(WindPlantModel).hub;
    SceneObject& rotor = turbine.AddChild("Rotor", hub.position);
    rotor.SetLocalScale(Vec3{hub.scale});
    LazyMeshRenderer::Attach(rotor, [] { return Bake(ModelOf(WindPlantModel).rotor); });
    // The phase comes from the turbine's place, so that neighbours don't turn in step: 1 unit
    // apart makes 40 degrees. It is read once, while the hub is looked at on every frame.
    life.onFrame.Add(&rotor, [&rotor, &hub, phase = turbine.LocalPosition().x * 40] {
        rotor.SetLocalEulerAngles({hub.pitch, hub.yaw, phase + Time::Now() * rotorDegreesPerSecond});
    });
}

}  // namespace

SceneObject& AddLandscape(MapLife& life, const Atlas& atlas) {
    SceneObject& ground = life.scenery->AddChild("Ground", {0, MapView::groundLift, 0});
    ground.SetLocalEulerAngles({-MapView::pitch, 0, 0});
    AddSun(ground);

    const MaterialPtr sea = Material::Water();
    // The sea has to be drawn before the islands' water, whose faded edges blend into what is
    // already there.
    --sea->drawOrder;
    LazyMeshRenderer::Attach(ground.AddChild("Sea"), SeaMesh, sea);
    for (const Atlas::Island& island : atlas.islands) AddIsland(ground, island);
    for (const Atlas::Stop& stop : atlas.stops) {
        // Levels and gates get no tower here; only the poles and the ends of the line do.
        if (stop.kind == Atlas::Stop::Kind::End) AddTower(ground, stop.place);
        for (const Vec3& pole : stop.poles) AddTower(ground, pole);
    }
    return ground;
}

MeshRenderer& AddBuilding(SceneObject& ground, const Atlas::Building& building, MapLife& life) {
    // Copied, because the functions below may run after the building passed in is gone. The dice
    // are seeded with the rounded place, so a building keeps its angle from one visit to the next.
    const Atlas::Model model = building.model;
    SceneObject& object = ground.AddChild("Building", building.place);
    object.SetLocalScale(Vec3{ScaleOf(model)});
    // A dam lies across its river; all else shows the player a corner, as on the board.
    Dice dice(1, RoundToInt(building.place.x), RoundToInt(building.place.z));
    if (model != HydroPlantModel) object.SetLocalEulerAngles({0, dice.Between(22, 42), 0});

    LazyMeshRenderer::Attach(object, [model] { return Bake(ModelOf(model).body); });
    if (model == WindPlantModel) AddRotor(object, life);
    auto& windows = LazyMeshRenderer::Attach(
        object.AddChild("Windows"), [model] { return WindowsMesh(ModelOf(model)); },
        Material::Unlit(Paints::windowDark));
    windows.shadowCastingMode = ShadowCastingMode::Off;
    return windows;
}

void LightUp(MeshRenderer& windows) {
    windows.overrides.SetColor("_Color", Paints::windowLit);
}

Vec3 TowerTop(Vec3 place) {
    // Only the height of the first line point counts, so the tower's yaw doesn't matter and the
    // wire hangs over its axis. The model must have a line point. The result is in the ground's
    // space, before the tilt.
    return place + axisUp * (ModelOf(WorldAt(place.x).tower).linePoints.front().y * towerScale);
}

// Each border at a multiple of 42 blends over 9 units to either side: up to x = 33 the colour is
// the first world's, at 42 it is half of each, and from 51 the second's. Blends are narrower than
// a world, so no more than two colours mix. Beyond the ends the first and the last colour go on.
Color AcrossWorlds(float x, const std::function<Color(std::size_t world)>& colorOf) {
    constexpr float blendWidth = 9;
    Color color = colorOf(0);
    for (std::size_t world = 1; world < WorldLooks().size(); ++world) {
        color = Lerp(color, colorOf(world), Ramp(-blendWidth, blendWidth, x - float(world) * Atlas::worldWidth));
    }
    return color;
}

}  // namespace Corvane::Content
