#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "framework/PlexaTime.h"
#include "level/LevelManager.h"
#include "level/WeatherManager.h"
#include "play/script/PlaySession.h"
#include "presentation/weather/WeatherEffectsController.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace Corvane {
namespace {

using Rates = std::map<std::string, int>;

struct WeatherTest : testing::Test {
    WeatherTest() {
        board.Plant({2, 2}, 10).House({6, 2}, 10).Line({2, 2}, {6, 2});
        game.Start();
        game.LoadText(board.Text());
        Messenger::AddListener<NWeatherEffectsUpdated>(&listener, [this](const auto& msg) { announced = msg; });
    }

    void Set(float temperature, float sun, float wind) {
        game.Modules().weather->SetWeather({temperature, temperature, sun, sun, wind, wind});
    }

    // The effects that flow, with their rates in hundredths.
    Rates Flowing() const {
        Rates rates;
        for (const auto* effect : weather.container->GetComponentsInChildren<ParticleSystem>())
            if (effect->emissionEnabled) rates[effect->Object().name] = RoundToInt(effect->emissionRate * 100);
        return rates;
    }

    float Sunlight() const { return weather.GetComponent<Light>()->intensity; }
    Color Sky() const { return weather.gradientPlane->sharedMaterial->GetColor("_TopColor"); }
    float Frost() const { return weather.frostEffect->sharedMaterial->GetColor("_TintColor").a; }

    Play::PlaySession game{{.size = {640, 360}}};
    WeatherEffectsController& weather = *Scenes::FindComponent<WeatherEffectsController>();
    const WeatherVisualData& look = weather.weatherVisualData;
    Testing::TestLevel board;
    Listener listener;
    NWeatherEffectsUpdated announced;
};

TEST_F(WeatherTest, EachWeatherHasItsEffects) {
    const struct {
        float temperature, sun, wind;
        Rates flowing;
    } cases[] = {
        {10, 50, 5, {{"LightSunshafts", 50}}}, {10, 60, 8, {{"LightSunshafts", 60}, {"Wind", 200}}},
        {20, 75, 0, {{"HeavySunshafts", 75}}}, {11, 90, 0, {{"HeavySunshafts", 90}, {"Glowdots", 1100}}},
        {0, 20, 10, {{"LightRain", 4800}}},    {5, 20, 11, {{"HeavyRain", 9600}}},
        {-1, 0, 9, {{"LightSnow", 6000}}},     {-1, 0, 10, {}},
        {-1, 40, 11, {{"HeavySnow", 7200}}},
    };
    for (const auto& [temperature, sun, wind, flowing] : cases) {
        Set(temperature, sun, wind);
        EXPECT_EQ(Flowing(), flowing) << temperature << " degrees, sun " << sun << ", wind " << wind;
    }

    EXPECT_TRUE(announced.heavySnowEnabled);
    EXPECT_EQ(announced.weatherData->wind, 11);
    EXPECT_NEAR(announced.snowIntensity, 0.2f, 1e-5);
    EXPECT_NEAR(announced.windIntensity, 0.4f, 1e-5);
    EXPECT_EQ(announced.sunIntensity, 0);

    Messenger::Dispatch(CUnloadLevel{});
    EXPECT_FALSE(weather.container->ActiveInHierarchy());
}

TEST_F(WeatherTest, LightSkyAndFrostBlendInTwoSecondsEvenWhilePaused) {
    Set(20, 100, 0);
    game.Wait(2.1);
    const float bright = Sunlight(), dark = look.sunIntensity.Evaluate(0);
    ASSERT_GT(bright, dark + 0.5f);
    ASSERT_TRUE(PlexaTime::paused());

    Set(-20, 0, 0);
    game.Wait(1);
    EXPECT_NEAR(Sunlight(), (bright + dark) / 2, 0.02f);
    EXPECT_NEAR(Frost(), 0.025f, 0.001f);

    Set(-40, 0, 0);
    game.Wait(2.1);
    EXPECT_EQ(Sunlight(), dark);
    EXPECT_EQ(Sky(), look.topColor.Evaluate(0));
    EXPECT_EQ(Frost(), 0.1f);

    game.LoadText(board.Text());
    EXPECT_EQ(Frost(), 0);
}

TEST_F(WeatherTest, AnEditorLevelKeepsTheLookStoredWithIt) {
    board.level->levelData.randomLookValueSun = 60;
    board.level->levelData.randomLookValueTemperature = 8;
    Set(-20, 0, 0);  // Its blend is still running when the level comes.
    ASSERT_TRUE(game.Modules().level->LoadLevelFromEditor(board.Text(), false));

    Set(-30, 10, 20);
    game.Wait(2.1);
    EXPECT_EQ(Sunlight(), look.sunIntensity.Evaluate(0.6f));
    EXPECT_EQ(Sky(), look.topColor.Evaluate(0.7f));
    EXPECT_EQ(Flowing(), (Rates{{"LightSunshafts", 60}}));
    EXPECT_EQ(Frost(), 0);
    EXPECT_EQ(announced.weatherData->sun, 10);
}

}  // namespace
}  // namespace Corvane
