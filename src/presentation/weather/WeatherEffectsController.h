#pragma once

#include "engine/render/Forward.h"
#include "engine/scene/Component.h"
#include "messages/LevelMessages.h"
#include "presentation/weather/WeatherVisualData.h"

namespace Corvane {

// Shows the weather: it blends the sun on its own object and the sky, lets rain, snow, wind and sunshafts come and go,
// and announces what it shows so that it can be heard too. A level of the editor always has the look stored with it.
class WeatherEffectsController : public Component {
public:
    static constexpr float UPDATE_DURATION = 2;
    static constexpr float SUN_MIN = 0, SUN_MAX = 100;
    static constexpr float TEMPERATURE_MIN = -20, TEMPERATURE_MAX = 20;
    static constexpr float WIND_MIN = 0, WIND_MAX = 20;

    bool useWeatherManager = true;
    Ref<SceneObject> container;  // Holds the particle effects.
    Ref<ParticleSystem> heavySnowEffect;
    Ref<ParticleSystem> heavyRainEffect;
    Ref<ParticleSystem> heavySunshaftEffect;
    Ref<ParticleSystem> lightSnowEffect;
    Ref<ParticleSystem> lightRainEffect;
    Ref<ParticleSystem> lightSunshaftEffect;
    Ref<ParticleSystem> windEffect;
    Ref<ParticleSystem> glowdotEffect;
    Ref<MeshRenderer> frostEffect;
    Ref<MeshRenderer> gradientPlane;
    WeatherVisualData weatherVisualData;

private:
    struct Look {
        Color sunColor;
        float sunIntensity;
        Color top;
        Color bottom;

        bool operator==(const Look&) const = default;
    };

    void OnStart() override;
    void OnLevelLoading(const NLevelLoading& msg);
    void OnUnloadLevel(const CUnloadLevel&) { container->SetActive(false); }
    void OnWeatherUpdated(const NWeatherUpdated& msg);

    void TakeWeather(float sun, float temperature);
    Look ShownLook() const;
    Look WantedLook() const;
    void Show(const Look& look);
    Routine BlendLightAndSky();
    Routine BlendFrost();
    float WantedFrost() const;
    NWeatherEffectsUpdated ChooseEffects() const;
    void SwitchParticles();

    Ref<Light> _mainLight;
    // A new blend takes over from wherever the last one has got to.
    RoutineHandle lightBlend;
    RoutineHandle frostBlend;
    // 0 to 1 in ordinary weather, and beyond that in the extremes.
    float _sunNormalized = 0;
    float _temperatureNormalized = 0;
    float _windNormalized = 0;
    NWeatherEffectsUpdated weatherEffects;
};

}  // namespace Corvane
