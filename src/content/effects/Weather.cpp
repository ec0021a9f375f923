/*
 * Builds the sky behind the scene and the weather in front of the lens, and connects both to a
 * WeatherEffectsController on the sun's object. Sky and weather sit on panes that are children of
 * the camera, one fitted to the far plane and one to the near plane. AddWeather stores the colour
 * data and the container in the controller before the steps that read them.
 */
#include "content/effects/Weather.h"

#include "content/effects/Frost.h"
#include "content/effects/WeatherParticles.h"
#include "content/models/Baking.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "framework/geometry/MeshUtils.h"
#include "presentation/effects/PositionAtFarFrustum.h"
#include "presentation/weather/WeatherEffectsController.h"

namespace Corvane::Content {
namespace {

// The thickest frost has an alpha of a tenth, and should be nearly solid.
constexpr float frostAlphaGain = 10;

// The sky passes through those of the four worlds: winter, plateau, autumn, meadow.
WeatherVisualData VisualData() {
    constexpr auto Hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };
    return {
        .sunColor = {{{Hex(0xC4D2F0), 0}, {Hex(0xEDECEA), 0.4f}, {Hex(0xFFF0D1), 0.6f}, {Hex(0xFFE9BE), 1}}},
        .sunIntensity = {{{0, 0.22f, 0, 1}, {0.5f, 0.88f, 0.9f, 0.9f}, {1, 1.18f, 0.3f, 0}}},
        .topColor = {{{Hex(0x2F3F6B), 0.3f}, {Hex(0x5F7FA8), 0.55f}, {Hex(0x8FA9C9), 0.7f}, {Hex(0x7FB8D9), 0.85f}}},
        .bottomColor = {
            {{Hex(0xE3B9B0), 0.3f}, {Hex(0xD5DEE6), 0.55f}, {Hex(0xF5E0C3), 0.7f}, {Hex(0xE8F1EC), 0.85f}}}};
}

// Its X runs across the picture and its Z up it, each from -5 to 5.
SceneObject& AddPane(Camera& camera, std::string name, bool atNearPlane) {
    SceneObject& pane = camera.Object().AddChild(std::move(name));
    // Tips the flat pane upright, so that meshes and particles laid out in X and Z face the
    // camera.
    pane.SetLocalEulerAngles({-90, 0, 0});
    auto& fit = pane.AddComponent<PositionAtFarFrustum>();
    fit.cam = camera;
    fit.isNearPlane = atNearPlane;
    return pane;
}

MeshRenderer& AddSky(Camera& camera, const WeatherVisualData& data) {
    constexpr float size = PositionAtFarFrustum::planeSize * 1.01f;  // Leaves no seam along the picture's edge.
    // Also the upper colour of the sky's material below, so the camera's background and the sky
    // start out alike.
    camera.backgroundColor = data.topColor.Evaluate(1);
    return MeshRenderer::Attach(AddPane(camera, "Sky", false),
                                MeshUtils::CreatePlane(size, size, 1, 1, Orientation::Horizontal, {0.5f, 0, 0.5f}),
                                Material::Backdrop(camera.backgroundColor, data.bottomColor.Evaluate(1)));
}

// The ice starts with an alpha of 0 and is therefore invisible. Passing the function FrostMesh,
// and not its result, leaves it to the renderer when to compute the mesh.
MeshRenderer& AddFrost(SceneObject& container) {
    // One step after the particles, so that the frost is drawn over them.
    const MaterialPtr ice = Material::Transparent(Color::White().WithAlpha(0), weatherDrawOrder + 1);
    ice->alphaGain = frostAlphaGain;
    // Needed because the mist and the ferns list their corners in opposite directions, and one of
    // them would otherwise be culled.
    ice->doubleSided = true;
    ice->depthTest = false;
    return LazyMeshRenderer::Attach(container.AddChild("Frost"), FrostMesh, ice);
}

}  // namespace

void AddWeather(Light& sun, Camera& camera) {
    auto& weather = sun.Object().AddComponent<WeatherEffectsController>();
    weather.weatherVisualData = VisualData();
    weather.gradientPlane = AddSky(camera, weather.weatherVisualData);

    SceneObject& container = AddPane(camera, "Weather", true);
    // Switches off the frost and all particles together. The sky is on a pane of its own and stays
    // visible.
    container.SetActive(false);
    weather.container = container;
    weather.frostEffect = AddFrost(container);
    // Reads `weather.container`, so it must follow the assignment above.
    AddWeatherParticles(weather);
}

}  // namespace Corvane::Content
