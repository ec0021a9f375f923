/*
 * Builds a screen with the theme's widgets beside text and a canvas in the world, renders it, and
 * measures how much of an element's area has a given colour. The constructor lays everything out
 * and taps the text field; Photograph stores the picture that ShareOf then counts in. The suite
 * runs at two screen heights, so the expected values are shares of an area, not pixel counts.
 */
#include "content/kit/DialogScreen.h"
#include "engine/canvas/WorldText.h"
#include "engine/platform/Dialogs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "support/TouchScreen.h"

#include <gmock/gmock.h>

namespace Corvane::Content {
namespace {

constexpr Color sky = Color::Hex(0x7FB8D9);

// Every widget of the theme. Set TOVARA_PICTURES to a folder to look at them.
struct GalleryTest : testing::TestWithParam<int>, TouchScreen {
    // The parameter is the height, and the width follows at 16:9: 720 gives 1280, 2160 gives 3840.
    GalleryTest() : TouchScreen({GetParam() * 16 / 9, GetParam()}) {
        AddWorld();
        AddControls(screen.Card("Controls").Width(330).At(Anchor::left, {24, 0}).Column(12));
        AddShapes(screen.Card("Shapes").Width(470).Corner(Anchor::topRight, 24).Column(12));
        run.Frames();
        // The tap needs a frame to have run first, so that the field has been laid out.
        Tap(Middle(screen["Controls/Field"]));
        run.Wait(0.2);
    }

    static void AddWorld() {
        SceneObject& world = SceneObject::Create("World");
        Camera& camera = world.AddComponent<Camera>();
        camera.isMain = true;
        camera.backgroundColor = sky;
        auto& label = world.AddChild("Label", {1.5f, -4.6f, 10}).AddComponent<WorldText>(0.7f);
        label.SetText("In the world");
        label.color = theme.ink;
        const Ui sign = Ui::InWorld(world, "Sign", 0.025f);
        sign.Object().SetPosition({7, -4.6f, 10});
        sign.Object().SetEulerAngles({0, 25, 0});
        sign.PrimaryButton("Rotate", "Rotate", "IconRotate");
    }

    static void AddControls(Ui card) {
        card.Title("Title", "Größe & blåbær");
        // Besides tags and a multi-byte ellipsis, the text ends in a byte that is never valid in
        // UTF-8, which must not stop the rest from showing.
        card.Paragraph("Text", "Keep the grid at <b>50 Hz</b>. <color=#00DFFF>Every house</color> needs power… \xFF");
        card.Slider("Slider", 0, 10).Get<Slider>().SetValue(4);
        card.TextInput("Field").Get<TextField>().SetText("128");
        const Ui row = card.Row("Buttons");
        row.IconButton("Menu", "IconMenu");
        row.SecondaryButton("Off", "Off").Get<Button>().SetInteractable(false);
        row.PrimaryButton("Start", "Start", "IconPlay").Grow();
        card.Caption("Caption", "¿Cuánta energía necesitas?");
    }

    static void AddShapes(Ui card) {
        const Ui row = card.Row("Row", 16);
        // Draws only a part of an element's image, round the centre or along its width, which
        // gives the shares measured below.
        const auto partly = [](Ui element, Image::Fill fill, float amount) {
            element.Get<Image>().fill = fill;
            element.Get<Image>().fillAmount = amount;
        };
        partly(row.Disc("Pie", theme.green, 56), Image::Fill::Radial, 0.7f);
        partly(row.Disc("Ring", theme.accent, 56).Outline(6), Image::Fill::Radial, 0.6f);
        partly(row.Icon("Star", "IconStar", 56).Tint(theme.gold), Image::Fill::Radial, 0.6f);
        partly(row.Box("Bar", theme.red).Size(100, 24), Image::Fill::Horizontal, 0.5f);
        // Two pixels, gold then red, stretched to the size of the element.
        Bitmap picture(2, 1, theme.gold);
        picture.SetPixel(1, 0, theme.red);
        row.Picture("Picture").Size(70, 56).Get<RawImage>().texture = std::make_shared<Texture>(picture);

        const Ui list = card.ScrollList("List", Vertical, 8).Height(200)["Viewport/Content"];
        const Ui grid = list.Child("Grid").Grid(4, {96, 72});
        // Twenty cells in four columns make five rows of 72, at least 360 high in a list of 200,
        // so some must be clipped.
        for (int i = 1; i <= 20; ++i) grid.Box("Cell", theme.inkLight).Heading("Number", std::to_string(i));
    }

    void Photograph(const std::string& name) {
        // The picture is always taken, but a file is written only when the variable is set, with
        // the height in its name, as in widgets720.png.
        picture = run.host.Screenshot();
        if (const char* folder = std::getenv("TOVARA_PICTURES")) {
            run.host.SaveScreenshot(std::string(folder) + "/" + name + std::to_string(GetParam()) + ".png");
        }
    }

    // The share of an element's pixels that have that colour.
    float ShareOf(Color32 color, Rect area) const {
        // Counts in the latest picture, so Photograph has to come first. The area needs at least
        // one pixel, or the division is zero by zero.
        int matches = 0, all = 0;
        for (int y = int(area.min.y); y < int(area.max.y); ++y) {
            for (int x = int(area.min.x); x < int(area.max.x); ++x, ++all) {
                const Color32 seen = picture.Pixel(x, y);
                // The differences of the three channels are added up: being off by 7 in each makes
                // 21 and matches, by 8 makes 24 and does not.
                matches += std::abs(seen.r - color.r) + std::abs(seen.g - color.g) + std::abs(seen.b - color.b) < 24;
            }
        }
        return float(matches) / float(all);
    }
    Rect Area(const char* path) const { return Engine::EventSystem::ScreenRectOf(screen[path].GetRect()); }

    Bitmap picture;
};

TEST_P(GalleryTest, EveryWidgetShowsInItsPlace) {
    Photograph("widgets");
    // A disc fills pi / 4 of its square, and 0.7 of that is about 0.55.
    EXPECT_NEAR(ShareOf(theme.green, Area("Shapes/Row/Pie")), 0.7f * pi / 4, 0.04f);
    // The ring lies between radius 28 and 28 - 6 = 22 in a square of 56, which gives about 0.18.
    EXPECT_NEAR(ShareOf(theme.accent, Area("Shapes/Row/Ring")), 0.6f * pi * (28 * 28 - 22 * 22) / (56 * 56), 0.04f);
    EXPECT_NEAR(ShareOf(theme.red, Area("Shapes/Row/Bar")), 0.44f, 0.05f);
    EXPECT_GT(ShareOf(theme.gold, Area("Shapes/Row/Star")), 0.1f);
    EXPECT_GT(ShareOf(theme.paper, Area("Controls/Title")), 0.05f);
    EXPECT_GT(ShareOf(theme.accent, Area("Controls/Text")), 0.001f);
    EXPECT_LT(ShareOf(theme.inkLight, Area("Controls/Buttons/Off")), 0.1f) << "a disabled button is faint";

    const Rect list = Area("Shapes/List");
    EXPECT_GT(ShareOf(theme.inkLight, list), 0.7f);
    // Y grows upwards, so this strip lies just under the list, where unclipped rows would run on.
    // Even one stray pixel fails the check.
    EXPECT_EQ(ShareOf(theme.ink, {list.min - Vec2{0, 20}, {list.max.x, list.min.y - 1}}), 1) << "the list is clipped";

    const Vec2 size = Screen::Size();
    // World objects have no element to ask for an area, so the places are given as fractions of
    // the screen, which hold at both heights.
    EXPECT_GT(ShareOf(theme.ink, {size * Vec2{0.5f, 0.06f}, size * Vec2{0.65f, 0.14f}}), 0.05f) << "text in the world";
    EXPECT_GT(ShareOf(theme.accent, {size * Vec2{0.8f, 0.06f}, size * Vec2{0.9f, 0.14f}}), 0.3f) << "a world canvas";

    BuildDialogScreen();
    Dialogs::ShowAlert({"No connection", "The level could not be downloaded. Check your connection and try again."});
    run.Frames();
    // A new picture is needed, since the shares would otherwise still be counted in the one
    // without the alert.
    Photograph("alert");
    // The pie is still there, but its dimmed green is no longer within the colour tolerance.
    EXPECT_EQ(ShareOf(theme.green, Area("Shapes/Row/Pie")), 0) << "an alert dims the rest";
}

INSTANTIATE_TEST_SUITE_P(Heights, GalleryTest, testing::Values(720, 2160));

}  // namespace
}  // namespace Corvane::Content
