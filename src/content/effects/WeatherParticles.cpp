/*
 * Creates the particle effects that drift across the weather pane and stores them in the
 * controller. Most shapes are painted in code: Paint samples a coverage function into an alpha
 * texture. AddEffect sets what the effects share, and the function for each kind then overrides or
 * adds its own values. Movement is in X and Z, where positive Z is up the picture. Emission starts
 * off.
 */
#include "content/effects/WeatherParticles.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "presentation/weather/WeatherEffectsController.h"

namespace Corvane::Content {
namespace {

// `coverage` gets each pixel's place, from -1 to 1 both ways; a stretched particle flies towards +Y.
TexturePtr Paint(int width, int height, float (*coverage)(Vec2)) {
    Bitmap shape(width, height, PixelFormat::Alpha);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Maps the first pixel to -1 and the last to 1: in a width of 8, x = 7 gives 7 / 7 * 2
            // - 1 = 1. Both sides must be longer than one pixel, or this divides by zero.
            const Vec2 place = Vec2(x, y) / Vec2(width - 1, height - 1) * 2.0f - 1.0f;
            shape.SetPixel(x, y, Color::White().WithAlpha(coverage(place)));
        }
    }
    return std::make_shared<Texture>(std::move(shape));
}

// 1 in the middle, falling smoothly to 0 at -1 and 1.
float Hump(float x) {
    return SmoothStep(1, 0, std::abs(x));
}

// Heavy at its head, with a thinning tail.
float Drop(Vec2 p) {
    // The second factor grows from the tail at -1 up to 0.7. The third has its bounds reversed and
    // drops from 0.85 to the tip at 1, which rounds the head.
    return Hump(p.x) * InverseLerp(-1, 0.7f, p.y) * InverseLerp(1, 0.85f, p.y);
}

// A broad beam with a thinner one beside it.
float Shaft(Vec2 p) {
    // The factors set the width of the narrow beams: 5 gives a reach of 0.2 around 0.55, and 7
    // gives about 0.14 around -0.3. The last Hump fades all of them towards both ends.
    return (0.8f * Hump(p.x) + 0.45f * Hump((p.x - 0.55f) * 5) + 0.3f * Hump((p.x + 0.3f) * 7)) * Hump(p.y);
}

// Two waving lines that taper at both ends.
float Gust(Vec2 p) {
    const auto line = [&](float offset, float from, float to) {
        // Is 0 at both ends of the line and 1 halfway. It drives width and strength alike, so the
        // line thins as it fades. The 0.06 in the divisor keeps it above zero at the ends.
        const float body = std::sin(InverseLerp(from, to, p.y) * pi);
        return Hump((p.x - offset - 0.42f * std::sin(p.y * 4.2f)) / (0.06f + 0.11f * body)) * body;
    };
    return line(0.2f, -0.8f, 1) + 0.6f * line(-0.3f, -1, 0.35f);
}

float Glow(Vec2 p) {
    const float radius = glm::length(p);
    // A faint halo out to a radius of 1, with a bright core that ends at 1 / 2.6, about 0.38.
    return 0.35f * Hump(radius) + Hump(radius * 2.6f);
}

// Gives each effect a material of its own, so that blend and texture can differ. Depth testing is
// off because the weather lies in front of the whole scene.
ParticleSystem& AddEffect(SceneObject& container, std::string name, TexturePtr shape, Blend blend = Blend::Alpha) {
    auto& effect = container.AddChild(std::move(name)).AddComponent<ParticleSystem>();
    effect.emissionEnabled = false;
    // No depth in Y, which keeps the particles in the plane of the pane.
    effect.box = {12, 0, 12};
    effect.material = Material::Transparent(Color::White(), weatherDrawOrder);
    effect.material->blend = blend;
    effect.material->depthTest = false;
    effect.material->mainTexture = std::move(shape);
    return effect;
}

ParticleSystem& AddRain(SceneObject& container, bool heavy) {
    auto& rain = AddEffect(container, heavy ? "HeavyRain" : "LightRain", Paint(8, 32, Drop));
    // Heavy rain drifts to the right by about 5 * 0.4 = 2 during its life, so it starts 1 further
    // left to stay centred.
    rain.Object().SetLocalPosition({heavy ? -1 : 0, 0, 2});
    // The numbers are nearly equal. Heavy rain looks stronger through its speed, slant and longer
    // streaks.
    rain.particlesPerEmission = heavy ? 18 : 19;
    rain.velocity = heavy ? Vec3{5, 0, -17} : Vec3{0.7f, 0, -11};
    rain.velocityJitter = {0.15f, 0, 1.5f};
    rain.lifetime = {0.3f, 0.5f};
    rain.size = heavy ? Spread{0.02f, 0.036f} : Spread{0.021f, 0.032f};
    rain.stretch = heavy ? 19 : 10;
    rain.color = Color::Hex(0xEAF3FF, 0.9f);
    rain.otherColor = Color::Hex(0xC3D8F2, 0.45f);
    rain.fadeOut = 0.2f;
    return rain;
}

// Heavy snow is driven sideways faster than it falls, and is slightly stretched along its path.
// Light snow sinks slowly, keeps its round shape and lives longer, so that it has time to cross
// the picture.
ParticleSystem& AddSnow(SceneObject& container, bool heavy) {
    auto& snow = AddEffect(container, heavy ? "HeavySnow" : "LightSnow", ParticleSystem::DotTexture(0.55f));
    snow.Object().SetLocalPosition({heavy ? -2 : 0, 0, 1.5f});
    snow.box = {heavy ? 14 : 11, 0, 13};
    snow.particlesPerEmission = heavy ? 7 : 2;
    snow.velocity = heavy ? Vec3{3.6f, 0, -3} : Vec3{0.12f, 0, -0.85f};
    snow.velocityJitter = heavy ? Vec3{1, 0, 0.9f} : Vec3{0.1f, 0, 0.3f};
    snow.lifetime = heavy ? Spread{1, 1.7f} : Spread{2.5f, 4.5f};
    snow.size = heavy ? Spread{0.025f, 0.065f} : Spread{0.03f, 0.08f};
    snow.stretch = heavy ? 2.2f : 1;
    snow.sway = 0.08f;
    snow.maxParticles = 1200;
    snow.otherColor = Color::White().WithAlpha(0.7f);
    return snow;
}

// Both strengths share shape, place and motion. The heavy one differs in wider beams and a higher
// alpha.
ParticleSystem& AddSunshafts(SceneObject& container, bool heavy) {
    auto& shafts =
        AddEffect(container, heavy ? "HeavySunshafts" : "LightSunshafts", Paint(64, 32, Shaft), Blend::Additive);
    shafts.Object().SetLocalPosition({-1.6f, 0, 3.6f});
    shafts.box = {8, 0, 1};
    shafts.velocity = {0.04f, 0, -0.09f};  // Slants them the way the sun shines.
    shafts.lifetime = {5, 7};
    shafts.size = heavy ? Spread{0.9f, 1.3f} : Spread{0.7f, 1};
    shafts.stretch = 9;
    shafts.color = Color::Hex(0xFFE3A0, heavy ? 0.17f : 0.13f);
    shafts.fadeIn = 0.25f;
    shafts.fadeOut = 0.4f;
    return shafts;
}

ParticleSystem& AddWind(SceneObject& container) {
    auto& wind = AddEffect(container, "Wind", Paint(64, 128, Gust));
    wind.Object().SetLocalPosition({-2, 0, 0});
    wind.box = {10, 0, 9};
    wind.particlesPerEmission = 3;
    // Mostly sideways with a slight fall. The jitter is much smaller than the speed across, so the
    // gusts keep their direction.
    wind.velocity = {2.8f, 0, -0.5f};
    wind.velocityJitter = {0.6f, 0, 0.25f};
    wind.lifetime = {1.2f, 1.8f};
    wind.size = {0.17f, 0.26f};
    wind.stretch = 8;
    wind.sway = 0.1f;
    wind.color = Color::White().WithAlpha(0.85f);
    wind.fadeIn = 0.3f;
    wind.fadeOut = 0.4f;
    return wind;
}

ParticleSystem& AddGlowdots(SceneObject& container) {
    auto& dots = AddEffect(container, "Glowdots", Paint(32, 32, Glow), Blend::Additive);
    // Set as a steady rate, where rain, snow and wind set a number per emission. The dots rise
    // slowly, since their Z speed is positive.
    dots.emissionRate = 11;
    dots.velocity = {0.08f, 0, 0.16f};
    dots.velocityJitter = {0.08f, 0, 0.1f};
    dots.lifetime = {3, 6};
    dots.size = {0.07f, 0.15f};
    dots.sway = 0.08f;
    dots.color = Color::Hex(0xFFE9B0, 0.75f);
    dots.otherColor = Color::Hex(0xFFF8E0, 0.4f);
    dots.fadeIn = 0.3f;
    return dots;
}

}  // namespace

// `weather.container` must be set, as it is dereferenced at once. The effects become its children,
// so switching the container off hides them all.
void AddWeatherParticles(WeatherEffectsController& weather) {
    SceneObject& container = *weather.container;
    weather.lightSunshaftEffect = AddSunshafts(container, false);
    weather.heavySunshaftEffect = AddSunshafts(container, true);
    weather.lightSnowEffect = AddSnow(container, false);
    weather.heavySnowEffect = AddSnow(container, true);
    weather.lightRainEffect = AddRain(container, false);
    weather.heavyRainEffect = AddRain(container, true);
    weather.windEffect = AddWind(container);
    weather.glowdotEffect = AddGlowdots(container);
}

}  // namespace Corvane::Content
