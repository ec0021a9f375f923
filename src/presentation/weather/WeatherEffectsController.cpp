/*
 * Turns weather messages into light, sky, frost and particles. A message is first normalised and
 * then compared with what the light and the materials show now, and a blend starts only where they
 * differ; the particles switch at once, and the chosen effects are announced last. The normalised
 * values are the state that the look, the frost and the effects are worked out from, so
 * TakeWeather has to run first. In an editor level sun and temperature come from the level, whose
 * look is set without a blend.
 */
#include "presentation/weather/WeatherEffectsController.h"

#include "engine/platform/Time.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/Messenger.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/WeatherData.h"
#include "messages/GameFlags.h"

namespace Corvane {
namespace {

// Thresholds on the normalised weather.
constexpr float clearSky = 0.5f;
constexpr float strongSun = 0.75f;
constexpr float frostPoint = 0.05f;
// TakeWeather adds this as its offset, so a temperature of 0 lands exactly here. Changing it
// leaves the line between snow and rain at 0, but shifts the sky, the frost and the summer heat.
constexpr float thawPoint = 0.5f;
constexpr float summerHeat = 0.75f;
constexpr float breeze = 0.25f;
constexpr float gale = 0.5f;

// Emissions per second under the darkest sky, and in the strongest wind.
constexpr float lightFallRate = 60;
constexpr float heavyFallRate = 120;
constexpr float gustRate = 5;

constexpr float thickestFrost = 0.1f;

bool IsEditorLevel() {
    return GameFlags::InEditor() || LevelManager::playFromEditor;
}

// Ends exactly on `to`.
template <class T> T Blended(T from, T to, float share) {
    // OnWeatherUpdated compares the look and the frost exactly, so an end off by a rounding error
    // would start another blend.
    return share >= 1 ? to : Lerp(from, to, share);
}

void SetFlow(ParticleSystem& effect, bool on, float rate) {
    effect.emissionEnabled = on;
    effect.emissionRate = rate;
}

}  // namespace

void WeatherEffectsController::OnStart() {
    // The handlers use the light, so it is fetched before they are registered.
    _mainLight = GetComponent<Light>();
    frostEffect->OwnMaterial();
    gradientPlane->OwnMaterial();
    Messenger::AddListener(this, &WeatherEffectsController::OnWeatherUpdated);
    Messenger::AddListener(this, &WeatherEffectsController::OnLevelLoading);
    Messenger::AddListener(this, &WeatherEffectsController::OnUnloadLevel);
}

void WeatherEffectsController::OnLevelLoading(const NLevelLoading& msg) {
    frostEffect->OwnMaterial().SetColor("_TintColor", Color::White().WithAlpha(0));
    container->SetActive(true);
    useWeatherManager = !IsEditorLevel();
    if (useWeatherManager) return;
    TakeWeather(msg.level->levelData.randomLookValueSun, msg.level->levelData.randomLookValueTemperature);
    Show(WantedLook());
}

void WeatherEffectsController::OnWeatherUpdated(const NWeatherUpdated& msg) {
    if (useWeatherManager) {
        TakeWeather(msg.weatherData->sun, msg.weatherData->temperature);
        _windNormalized = msg.weatherData->wind / (WIND_MAX - WIND_MIN);
        // Stopped even when the wanted look is already shown, or an older blend would carry on to
        // its old target.
        lightBlend.Stop();
        if (ShownLook() != WantedLook()) lightBlend = StartRoutine(BlendLightAndSky());
    }
    weatherEffects = ChooseEffects();
    // ChooseEffects returns a whole new value without the message's data, so this has to come
    // after it and before the dispatch.
    weatherEffects.weatherData = msg.weatherData;
    SwitchParticles();
    frostBlend.Stop();
    if (frostEffect->OwnMaterial().GetColor("_TintColor").a != WantedFrost()) frostBlend = StartRoutine(BlendFrost());
    Messenger::Dispatch(weatherEffects);
}

void WeatherEffectsController::TakeWeather(float sun, float temperature) {
    _sunNormalized = sun / (SUN_MAX - SUN_MIN);
    // A temperature of -20 becomes 0, 0 becomes 0.5 and 20 becomes 1.
    _temperatureNormalized = temperature / (TEMPERATURE_MAX - TEMPERATURE_MIN) + thawPoint;
}

WeatherEffectsController::Look WeatherEffectsController::ShownLook() const {
    const Material& sky = gradientPlane->OwnMaterial();
    return {_mainLight->color, _mainLight->intensity, sky.GetColor("_TopColor"), sky.GetColor("_BtmColor")};
}

WeatherEffectsController::Look WeatherEffectsController::WantedLook() const {
    const WeatherVisualData& data = weatherVisualData;
    return {data.sunColor.Evaluate(_sunNormalized), data.sunIntensity.Evaluate(_sunNormalized),
            data.topColor.Evaluate(_temperatureNormalized), data.bottomColor.Evaluate(_temperatureNormalized)};
}

void WeatherEffectsController::Show(const Look& look) {
    _mainLight->color = look.sunColor;
    _mainLight->intensity = look.sunIntensity;
    Material& sky = gradientPlane->OwnMaterial();
    sky.SetColor("_TopColor", look.top);
    sky.SetColor("_BtmColor", look.bottom);
}

Routine WeatherEffectsController::BlendLightAndSky() {
    const Look from = ShownLook(), to = WantedLook();
    // The editor check runs again after each wait, so a blend left over from the last level ends
    // without painting over the stored look.
    for (float elapsed = 0; elapsed < UPDATE_DURATION && !IsEditorLevel();) {
        // Time is added before painting, so the last pass has a share of at least 1 and lands on
        // the target.
        elapsed += Time::Delta();
        const float share = elapsed / UPDATE_DURATION;
        Show({Blended(from.sunColor, to.sunColor, share), Blended(from.sunIntensity, to.sunIntensity, share),
              Blended(from.top, to.top, share), Blended(from.bottom, to.bottom, share)});
        co_await NextFrame();
    }
}

float WeatherEffectsController::WantedFrost() const {
    // A temperature of -18 or more gives 0, -20 gives 0.05, and from -22 down it stays at 0.1.
    return Clamp(frostPoint - _temperatureNormalized, 0.0f, thickestFrost);
}

Routine WeatherEffectsController::BlendFrost() {
    const Color from = frostEffect->OwnMaterial().GetColor("_TintColor");
    const Color to = from.WithAlpha(WantedFrost());
    for (float elapsed = 0; elapsed < UPDATE_DURATION;) {
        elapsed += Time::Delta();
        frostEffect->OwnMaterial().SetColor("_TintColor", Blended(from, to, elapsed / UPDATE_DURATION));
        co_await NextFrame();
    }
}

NWeatherEffectsUpdated WeatherEffectsController::ChooseEffects() const {
    const float sun = _sunNormalized, wind = _windNormalized;
    const bool snows = sun < clearSky && _temperatureNormalized < thawPoint;
    const bool rains = sun < clearSky && _temperatureNormalized >= thawPoint;
    // Falls from 1 at a sun of 0 to 0 at 0.5; a sun of 0.25 gives (0.75 - 0.5) / 0.5 = 0.5. Rain
    // and snow both get this value, and the flags tell which of them falls.
    const float cloudiness = Clamp01((1 - sun - clearSky) / clearSky);
    return {.rainIntensity = cloudiness,
            .snowIntensity = cloudiness,
            .windIntensity = InverseLerp(breeze, 1, wind),
            .sunIntensity = InverseLerp(clearSky, 1, sun),
            .lightRainEnabled = rains && wind <= gale,
            .heavyRainEnabled = rains && wind > gale,
            .lightSunEnabled = sun >= clearSky && sun < strongSun,
            .heavySunEnabled = sun >= strongSun,
            .lightSnowEnabled = snows && wind < gale,
            .heavySnowEnabled = snows && wind > gale,
            .windEnabled = wind > breeze && sun >= clearSky,
            .glowdotEnabled = sun > strongSun && _temperatureNormalized > summerHeat};
}

void WeatherEffectsController::SwitchParticles() {
    // A sun of 0.25 leaves a darkness of 0.75, which makes a rate of 45 for light rain or snow and
    // 90 for heavy.
    const float darkness = 1 - _sunNormalized;
    SetFlow(*lightSunshaftEffect, weatherEffects.lightSunEnabled, _sunNormalized);
    SetFlow(*heavySunshaftEffect, weatherEffects.heavySunEnabled, _sunNormalized);
    SetFlow(*lightSnowEffect, weatherEffects.lightSnowEnabled, darkness * lightFallRate);
    SetFlow(*heavySnowEffect, weatherEffects.heavySnowEnabled, darkness * heavyFallRate);
    SetFlow(*lightRainEffect, weatherEffects.lightRainEnabled, darkness * lightFallRate);
    SetFlow(*heavyRainEffect, weatherEffects.heavyRainEnabled, darkness * heavyFallRate);
    SetFlow(*windEffect, weatherEffects.windEnabled, _windNormalized * gustRate);
    glowdotEffect->emissionEnabled = weatherEffects.glowdotEnabled;
}

}  // namespace Corvane
