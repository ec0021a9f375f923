/*
 * Builds what is seen behind the land and the world names on top of it. The haze, the mountain
 * ranges and the clouds are layers at one common depth, so their draw order decides which covers
 * which. On each frame a layer is shifted by part of the camera's way, and the colours of the
 * ranges and the fading of the names are worked out from the camera's place. Meshes hold layer
 * coordinates; dividing these by the layer's pace gives the place on the map where they come into
 * view.
 */
#include "content/kit/Theme.h"
#include "content/map/MapMarkers.h"
#include "content/map/MapScenery.h"
#include "content/models/Baking.h"
#include "content/models/Noise.h"
#include "engine/canvas/WorldText.h"
#include "engine/platform/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/widgets/LocalizedText.h"

namespace Corvane::Content {
namespace {

// One world's width more than the four worlds on either side, so that the view has no bare edge at
// the ends of the map.
constexpr float west = -Atlas::worldWidth, east = 5 * Atlas::worldWidth;

// Between the backdrop and the sea.
enum SkyOrder { Haze = DrawOrder::backdrop + 1, Clouds, FarRange, NearRange };

Color SkyTop(float x) {
    return AcrossWorlds(x, [](std::size_t world) { return WorldLooks()[world].skyTop; });
}

Color SkyBottom(float x) {
    return AcrossWorlds(x, [](std::size_t world) { return WorldLooks()[world].skyBottom; });
}

// It starts on the horizon and passes at that share of the land's pace, which makes it look far away.
SceneObject& AddDistantLayer(MapLife& life, std::string name, float pace) {
    const Vec3 horizon = MapView::Project({0, 0, Atlas::horizon}, MapView::skyDepth);
    SceneObject& layer = life.scenery->AddChild(std::move(name), horizon);
    life.onFrame.Add(&layer, [&life, &layer, horizon, pace] {
        // At pace 1 the layer stands still like the land, and at 0 it would go all the way with
        // the camera. At pace 0.3 and camera x 10 it moves by 7, so it seems to pass by only 3.
        layer.SetLocalPosition(horizon + axisRight * (life.CameraX() * (1 - pace)));
    });
    return layer;
}

// The corners go around the quad, with the colours in the same order; it is cut from the first
// corner to the third.
void AddFlatQuad(ModelBuilder& model, std::array<Vec3, 4> corners, std::array<Color, 4> colors) {
    model.Add(Facet{{corners[0], corners[1], corners[2]}, {colors[0], colors[1], colors[2]}});
    model.Add(Facet{{corners[0], corners[2], corners[3]}, {colors[0], colors[2], colors[3]}});
}

MeshPtr HazeMesh() {
    constexpr float step = 3, height = 3.6f;
    constexpr int bands = 6;
    ModelBuilder haze;
    for (float x = west; x < east; x += step) {
        for (int band = 0; band < bands; ++band) {
            const float low = float(band) / bands, high = float(band + 1) / bands;
            // It starts slightly below the horizon, so that no gap shows above the sea.
            const auto at = [&](float along, float share) { return Vec3{along, share * height - 0.05f, 0}; };
            const auto color = [](float along, float share) {
                // The alpha falls with the square, from 1 at the bottom to 0.25 at half height and
                // 0 at the top. The bands are there to follow that curve, since colours run
                // straight between corners.
                return SkyBottom(along).WithAlpha((1 - share) * (1 - share));
            };
            AddFlatQuad(haze, {at(x, low), at(x, high), at(x + step, high), at(x + step, low)},
                        {color(x, low), color(x, high), color(x + step, high), color(x + step, low)});
        }
    }
    return Bake(haze);
}

// Summits with a sunny and a shady side, which grow from world to world.
MeshPtr RangeMesh(std::uint32_t seed, float pace, float tallest) {
    Dice dice(seed);
    ModelBuilder range;
    // The layer needs less length than the map because it moves more slowly past the camera; the
    // extra world fills the screen beyond the last place in view.
    for (float x = west; x < east * pace + Atlas::worldWidth; x += dice.Between(1.4f, 3.8f)) {
        // Dividing by the pace turns the layer's x into the map's: at pace 0.3 the summit at 37.8
        // is in the middle when the camera is at 126, where the last world starts and the growth
        // reaches 1.1.
        const float growth = Lerp(0.85f, 1.1f, x / pace / (3 * Atlas::worldWidth));
        const float height = tallest * growth * dice.Between(0.55f, 1) * (0.3f + Noise(seed, x / 6, 0));
        const float reach = height * dice.Between(1.5f, 2.2f);
        // The middle foot lies to the right of the summit, which makes the sunny side the broader
        // one.
        const Vec3 top{x, height, 0}, foot{x + reach * dice.Between(0.05f, 0.3f), -0.05f, 0};
        const auto side = [&](Vec3 a, Vec3 b, Color high) {
            // The mesh holds only light and shade, near to white. The hue comes from the material,
            // which AddRange recolours on each frame.
            range.Add(Facet{{a, top, b}, {Color::White(), high, Color::White()}});
        };
        side({x - reach, foot.y, 0}, foot, Color::Hex(0xEEF2F8));
        side(foot, {x + reach, foot.y, 0}, Color::Hex(0xC4D0E4));
    }
    return Bake(range);
}

// It takes its colour from the sky of the world in view; `clearness` says how little of it the haze hides.
void AddRange(MapLife& life, SkyOrder order, float pace, float tallest, float clearness) {
    const MaterialPtr material = Material::Transparent(Color::White(), order);
    // The draw order also serves as the seed, so the two ranges get different summits and each
    // looks the same every time.
    const auto mesh = [=] { return RangeMesh(order, pace, tallest); };
    LazyMeshRenderer::Attach(AddDistantLayer(life, "Range", pace), mesh, material);
    life.onFrame.Add([&life, material, clearness] {
        material->SetColor("_Color", Lerp(SkyBottom(life.CameraX()), SkyTop(life.CameraX()).Shaded(0.9f), clearness));
    });
}

void AddClouds(MapLife& life) {
    constexpr float pace = 0.45f, spacing = 6.5f, drift = 0.6f;
    SceneObject& layer = AddDistantLayer(life, "Clouds", pace);
    const MaterialPtr material = Material::Transparent(Color::White(), Clouds);
    // The seed is fixed and the braces below are evaluated from left to right, so the clouds are
    // the same every time. One more roll in between would change all that follow.
    Dice dice(3);
    for (float x = -3 * spacing; x < east * pace; x += spacing) {
        // The upper ones are passed on the way down from the splash.
        for (const float height : {dice.Between(0.9f, 1.75f), dice.Between(4.5f, 8), dice.Between(9.5f, 14)}) {
            const Vec2 place{x + dice.Spread(2.2f), height};
            const float width = dice.Between(1.8f, 3.2f) * (1 + height / 20);
            SpriteRenderer& cloud = AddDrawing(layer, "MapCloud", place, width, 0);
            cloud.material = material;
            // The tint is taken from the sky above which the cloud is seen: one at layer x 45 is
            // passed at map x 100.
            cloud.color = Lerp(Color::White(), SkyBottom(x / pace), 0.55f).WithAlpha(dice.Between(0.45f, 0.75f));
            life.onFrame.Add(&cloud, [&cloud, place] {
                // Always counted from the cloud's first place, so the drift cannot add up. The
                // place also shifts the phase, so that the clouds don't sway together.
                cloud.Object().SetLocalPosition({place.x + drift * std::sin(Time::Now() / 9 + place.x), place.y, 0});
            });
        }
    }
}

// The name of the world in view. It stays in the middle of the screen, and fades out over the straits.
void AddWorldNames(MapLife& life) {
    constexpr float height = MapView::halfHeight - 0.95f;
    constexpr float toolsWidth = 5.75f;  // What the menu's buttons take of the top edge.
    for (float middle = Atlas::worldWidth / 2; const WorldLook& world : WorldLooks()) {
        auto& name = life.scenery->AddChild("WorldName").AddComponent<WorldText>(0.62f);
        name.Object().AddComponent<LocalizedRichText>(world.nameText);
        // The green of the sky's top stands for its brightness: dark letters on a light sky, light
        // ones on a dark sky.
        const Color color = world.skyTop.g > 0.6f ? theme.ink : theme.paper;
        life.onFrame.Add(&name, [&life, &name, middle, color] {
            // How far the camera is inside this world: 21 in its middle, 0 on its borders and
            // negative elsewhere. The name is whole from 2.5 on, so at x = 39.5 the first one is
            // still full and at 42 it is gone, before the next appears.
            const float fromStrait = Atlas::worldWidth / 2 - std::abs(life.CameraX() - middle);
            // The name is centred, so the buttons' width is left free on both sides. At an aspect
            // of 16:9 that leaves about 9.8; the lower bound keeps the width positive on narrow
            // screens.
            name.maxWidth = std::max(2 * (life.camera->Aspect() * MapView::halfHeight - toolsWidth), 1.0f);
            name.color = color.WithAlpha(Ramp(0, 2.5f, fromStrait));
            name.Object().SetLocalPosition({life.CameraX(), height, MapView::markerDepth});
        });
        middle += Atlas::worldWidth;
    }
}

}  // namespace

void AddSky(MapLife& life) {
    // The haze has pace 1 because its colours belong to places on the land. The far range, the
    // clouds and the near range follow with rising paces, so what is nearer passes faster.
    LazyMeshRenderer::Attach(AddDistantLayer(life, "Haze", 1), HazeMesh, Material::Transparent(Color::White(), Haze));
    AddRange(life, FarRange, 0.3f, 1.65f, 0.25f);
    AddRange(life, NearRange, 0.55f, 0.95f, 0.5f);
    AddClouds(life);
    AddWorldNames(life);
}

}  // namespace Corvane::Content
