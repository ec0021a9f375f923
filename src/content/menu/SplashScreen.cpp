/*
 * Builds the splash, a night page above a title page, and the dusk sky that the privacy and
 * language screens use too. BuildSplash gives SplashPanel both the pages and the caller's menu, so
 * the menu must exist first.
 */
#include "content/menu/MenuScreens.h"
#include "engine/math/Random.h"
#include "ui/menu/SplashPanel.h"

namespace Corvane::Content {
namespace {

constexpr int mottoText = 2200;
constexpr int taglineText = 2201;
constexpr int overAllPanels = 500;

// One half of the splash, which is two screens high.
Ui AddPage(Ui pages, std::string name, float bottom) {
    const Ui page = pages.Child(std::move(name));
    // Anchors are fractions of the parent: a bottom of 0.5 spans 0.5 to 1, the upper half, and 0
    // spans the lower one.
    page.GetRect().SetAnchors({0, bottom}, {1, bottom + 0.5f});
    return page;
}

}  // namespace

void AddDusk(Ui parent) {
    constexpr int starCount = 60;
    const Ui sky = parent.Backdrop("Dusk", Color::Hex(0x2B3764)).Fill();
    sky.Get<Image>().bottomColor = Color::Hex(0xC08FB0);
    // The fixed seed gives the same stars every time. An extra draw in the loop would move all the
    // stars after it.
    RandomStream dice(2);
    for (int i = 0; i < starCount; ++i) {
        const Vec2 place{dice.Value(), dice.Range(0.45f, 1.0f)};
        // Stars fade towards the horizon: at height 0.45 brightness is at most 0.45, at the top it
        // can reach 1. Size follows it, from about 1.4 to 3.2.
        const float brightness = dice.Range(0.2f, 1.0f) * place.y;
        sky.Disc("Star", theme.paper.WithAlpha(brightness), 1.2f + 2 * brightness).At(place);
    }
    sky.Icon("Valley", "Valley").Tint(Color::White()).Size(1200, 300).At(Anchor::bottom);
}

SplashPanel& BuildSplash(SceneObject& screenSpace, Ui menu) {
    const Ui screen = Ui::Screen(screenSpace, "Splash", overAllPanels);
    screen.Backdrop("Shield", Color::Clear());
    const Ui pages = screen.Child("Pages").Edge(Anchor::top, 0);

    const Ui night = AddPage(pages, "Night", 0.5f);
    AddDusk(night);
    night.Icon("Emblem", "Emblem", 190).Tint(Color::White()).At(Anchor::center, {0, 110});
    night.Heading("Motto", mottoText).FontSize(22).Size(620, 32).At(Anchor::center, {0, 4});

    // The map's own sky shows through this one, with the title's island in it.
    const Ui title = AddPage(pages, "Title", 0);
    const Ui name = title.Row("Name", -9).At(Anchor::bottom, {0, 44});  // The o tucks in under the T.
    for (const char* letters : {"T", "ovara"}) name.Title("Letters", letters).FontSize(92).Tint(theme.ink);
    title.Heading("Tagline", taglineText).Tint(theme.inkLight).At(Anchor::bottom, {0, 30});

    auto& splash = screen.Add<SplashPanel>();
    splash.splashContainer = pages;
    splash.menuContainer = menu;
    return splash;
}

}  // namespace Corvane::Content
