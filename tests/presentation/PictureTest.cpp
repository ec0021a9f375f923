/*
 * Renders a small board and measures what share of an area has a given colour, rather than
 * comparing whole pictures. The fixture starts a level with a plant that feeds a house; Brew()
 * sets the weather and waits, and Shoot() then takes the picture for ShareOf() to measure. One
 * test keeps the power overlay visible in extreme weather, the other checks that each kind of
 * widget is drawn at two screen sizes.
 */
#include "content/kit/Ui.h"
#include "engine/canvas/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "entities/behaviours/ConsumerBehaviour.h"
#include "level/WeatherManager.h"
#include "play/script/LevelPlay.h"
#include "play/script/PlaySession.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

// The whole game drawn by the real renderer. With TOVARA_PICTURES set to a folder, the pictures are saved there.
namespace Corvane {
namespace {

using Content::theme;
using Content::Ui;

bool Near(Color a, Color b, float tolerance) {
    // The channel that differs most decides, and alpha is ignored.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < tolerance;
}

// The share of the area's pixels that have about that colour.
float ShareOf(Color color, const Bitmap& picture, const Rect& area, float tolerance = 0.1f) {
    int matches = 0;
    // Only pixels wholly inside count, while the division below uses the exact area. From 0.5 to
    // 10.5 across, pixels 1 to 9 count, so full cover gives 0.9 at most.
    for (int y = CeilToInt(area.min.y); y < FloorToInt(area.max.y); ++y)
        for (int x = CeilToInt(area.min.x); x < FloorToInt(area.max.x); ++x)
            matches += Near(picture.Pixel(x, y), color, tolerance);
    return float(matches) / (area.Size().x * area.Size().y);
}

struct PictureTest : testing::Test {
    PictureTest() {
        Testing::TestLevel board;
        board.Plant({2, 2}, 10).House({8, 6}, 10, EntityTypes::LargeHouse).Line({2, 2}, {8, 6});
        board.level->levelData.perfectProgressTime = 1000;
        game.Start();
        game.LoadText(board.Text());
        Play::StartLevel(game);
    }

    void Brew(float temperature, float sun, float wind) {
        // Each range has equal ends, which leaves the weather nothing to vary. The wait lets its
        // effects arrive.
        game.Modules().weather->SetWeather({temperature, temperature, sun, sun, wind, wind});
        game.Wait(7.5);
    }

    Bitmap Shoot(const std::string& name) {
        if (const char* folder = std::getenv("TOVARA_PICTURES")) game.Screenshot(folder + ("/" + name + ".png"));
        return game.Host().Screenshot();
    }

    Play::PlaySession game;
};

TEST_F(PictureTest, NoWeatherHidesThePowerOverlay) {
    // The camera stays where it is, so this point holds for every picture of the test.
    const Vec2 house =
        Camera::Main()->WorldToScreenPoint(Scenes::FindComponent<ConsumerBehaviour>()->Object().Position());
    const auto cyanIn = [&](const Bitmap& picture) {
        return ShareOf(theme.accent, picture, {house - 50.0f, house + 50.0f}, 0.16f);
    };
    Brew(8, 60, 0);
    const float inFairWeather = cyanIn(Shoot("fair"));
    // Without a visible overlay in fair weather, the comparisons below would mean nothing.
    ASSERT_GT(inFairWeather, 0.02f);

    const std::pair<const char*, Vec3> extremes[] = {
        {"heat", {20, 100, 20}}, {"downpour", {5, 0, 20}}, {"blizzard", {-30, 0, 20}}};
    for (const auto& [name, weather] : extremes) {
        Brew(weather.x, weather.y, weather.z);
        const Bitmap picture = Shoot(name);
        EXPECT_GT(cyanIn(picture), inFairWeather * 0.85f) << name;
        // Ice shows as white in the corner of the screen, and of the three only the blizzard, at
        // -30, is cold enough for it.
        const bool iced = ShareOf(Color::White(), picture, {{0, 0}, {30, 30}}, 0.2f) > 0.9f;
        EXPECT_EQ(iced, weather.x < -20) << name;
    }
}

TEST_F(PictureTest, WidgetsHaveInkOverTheBoardAtAnySize) {
    const Ui card = Ui::Screen(SceneObject::Create("Samples"), "Screen", 100)
                        .Card("Card")
                        .Corner(Anchor::bottomLeft)
                        .Width(250)
                        .Column(8);
    // The byte in the coloured part never occurs in valid UTF-8, so the text also has to survive
    // broken input.
    const Ui title = card.Title("Title", "Blåbær <color=#FFC94A>\xff</color>");
    const Ui button = card.PrimaryButton("Button", "Play", "IconPlay");
    const Ui slider = card.Slider("Slider", 0, 10);
    slider.Get<Engine::Slider>().SetValue(5);
    const Ui field = card.TextInput("Field");
    field.Get<TextField>().SetText("Fifty hertz");
    const Ui list = card.ScrollList("List", Axis::Horizontal).Height(48);
    const Ui photo = list["Viewport/Content"].Picture("Photo").Size(48, 48);
    photo.Get<RawImage>().texture = std::make_shared<Texture>(Bitmap(2, 2, theme.green));
    const Ui pie = list["Viewport/Content"].Disc("Pie", theme.red, 48);
    pie.Get<Image>().fill = Image::Fill::Radial;
    // A disc fills about 0.79 of its square, so half of it gives 0.39, within the 0.33 to 0.42
    // below.
    pie.Get<Image>().fillAmount = 0.5f;
    // The list is too narrow for this box. The share is taken of its full rectangle, so the part
    // cut off counts as missing.
    const Ui cutOff = list["Viewport/Content"].Box("Long", theme.gold).Size(150, 48);
    Brew(15, 80, 8);

    // The upper limits matter as well: they catch a widget that floods its area or isn't clipped.
    // The button is measured twice, for its face and for the ink on it.
    const struct {
        Ui widget;
        Color color;
        float least, most;
    } inks[] = {{title, theme.paper, 0.03f, 0.4f},  {button, theme.accent, 0.8f, 0.99f},
                {button, theme.ink, 0.01f, 0.2f},   {slider, theme.accent, 0.02f, 0.4f},
                {field, theme.paper, 0.005f, 0.2f}, {photo, theme.green, 0.8f, 1},
                {pie, theme.red, 0.33f, 0.42f},     {cutOff, theme.gold, 0.4f, 0.55f}};
    // The second size is three times the first in both directions, and the shares must hold at
    // either.
    for (const glm::ivec2& size : {glm::ivec2{1280, 720}, {3840, 2160}}) {
        game.Host().screenSize = size;
        game.Frames(3);
        const Bitmap picture = Shoot("widgets-" + std::to_string(size.y));
        for (const auto& [widget, color, least, most] : inks) {
            EXPECT_THAT(ShareOf(color, picture, EventSystem::ScreenRectOf(widget.GetRect())),
                        testing::AllOf(testing::Ge(least), testing::Le(most)))
                << widget.Object().name << " at " << size.y;
        }
    }
}

}  // namespace
}  // namespace Corvane
