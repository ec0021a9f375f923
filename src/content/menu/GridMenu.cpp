/*
 * Builds the level list and hands its parts to MenuPanel, which works on them at run time. Rows
 * and tiles are passed as templates, a name with a builder function, so none of them is built
 * here. The order of the steps matters: the scroll content has to exist before the hint and the
 * promotion go into it, and the menu bar before its parts are looked up by path.
 */
#include "content/menu/MenuScreens.h"
#include "engine/platform/Deployment.h"
#include "engine/render/ParticleSystem.h"
#include "online/social/FacebookTovara.h"
#include "online/social/SocialButtons.h"
#include "ui/menu/MenuPanel.h"
#include "ui/menu/SplashPanel.h"

namespace Corvane::Content {
namespace {

constexpr Vec2 tileSize{96, 96};

// A tile carries both of its faces, Open and Locked, and LoadLevelButton gets a reference to each.
void BuildLevelTile(SceneObject& object) {
    object.layer = uiLayer;
    const Ui tile = Ui(object).Pressable();
    auto& level = tile.Add<LoadLevelButton>();
    level.button = tile;
    const Ui open = tile.Box("Open", theme.inkLight);
    level.activeButton = open;
    level.levelNumber = open.Title("Number").At(Anchor::center, {0, 12});
    const Ui stars = open.Row("Stars", 2).At(Anchor::bottom, {0, 12});
    // Each of the three stars is a pair of icons, the won one first and the missing one second, so
    // the row holds six icons in all.
    for (int i = 0; i < 3; ++i) {
        level.scoreImages.push_back({stars.Icon("Won", "IconStar", 20).Tint(theme.gold),
                                     stars.Icon("Missing", "IconStarOutline", 20).Tint(theme.muted)});
    }
    const Ui locked = tile.Box("Locked", theme.inkDeep);
    locked.Icon("Icon", "IconLock");
    level.lockedButton = locked;
}

void BuildTileRow(SceneObject& object) {
    object.layer = uiLayer;
    // The column count comes from a temporary MenuPanel, so the grid follows the panel's default.
    Ui(object).Grid(MenuPanel{}.levelsPerGrid, tileSize);
}

SceneObject& AddUnlockSparks(SceneObject& parent) {
    SceneObject& object = parent.AddChild("UnlockAnimation");
    auto& sparks = object.AddComponent<ParticleSystem>();
    sparks.playOnEnable = sparks.loop = false;
    sparks.worldSpace = true;
    // With no steady emission, the burst of 30 is the whole effect, and since it neither loops nor
    // plays on enable, it waits to be started.
    sparks.emissionRate = 0;
    sparks.burst = 30;
    sparks.radialSpeed = {0.8f, 1.6f};
    sparks.lifetime = {0.4f, 0.7f};
    sparks.color = theme.gold;
    return object;
}

// The panel switches its buttons on as it sees fit, so one without an address is put where it never shows.
void AddOutsideLinks(MenuPanel& panel, Ui menu, Ui list) {
    const Ui links = menu.Row("Links").Corner(Anchor::bottomRight);
    const Ui unused = menu.Child("Unused").Hidden();
    // The button is built in either case, so what the panel stores refers to a real object. Under
    // the hidden parent it stays invisible even when the button itself is switched on.
    const auto addLink = [&](Ui place, std::string name, std::string_view icon, const std::string& address) {
        return (address.empty() ? unused : place).IconButton(std::move(name), icon, theme.ink);
    };
    const std::string promotionLink = Deployment::GetString("promotionLink");
    const Ui promotion = addLink(list, "Promotion", "IconInfo", promotionLink).Hidden();
    promotion.Add<adButton>().link = promotionLink;
    panel.corvaneAd = promotion;
    addLink(links, "OtherApp", "IconPlus", zubBanner::Link()).With<zubBanner>();
    panel.facebookButton = addLink(links, "Social", "IconShare", FacebookTovara::StoreLink()).With<FacebookBtn>();
}

}  // namespace

void BuildGridMenu(SceneObject& screenSpace) {
    const Ui screen = Ui::Screen(screenSpace, "MenuPanel");
    auto& panel = screen.Add<MenuPanel>();
    panel.type = UIPanelType::MENU;
    panel.gridTemplate = {"Grid", BuildTileRow};
    panel.levelTemplate = {"Level", BuildLevelTile};
    panel.unlockAnimation = AddUnlockSparks(screen.Object());

    const Ui menu = screen.Child("Menu");
    const Ui list = menu.ScrollList("Levels", Vertical);
    const Ui content = list["Viewport/Content"].Padding(0, 80);
    panel.scrollView = list;
    panel.scrollContent = content;
    // Scroll content and grid container are the same element, so the rows of levels land in the
    // part that scrolls, together with the hint.
    panel.gridContainer = content;
    const Ui hint = content.Heading("Hint").Tint(theme.ink);
    panel.lockedInfoBox = hint;
    panel.lockedInfoText = hint;

    // Has to come before the lookups below: paths such as "Tools/Highscore" are made of the names
    // given in AddMenuBar, and a name changed there must change here too.
    AddMenuBar(menu);
    panel.starCounter = menu["Stars"];
    panel.totalStarsText = menu["Stars/Count"];
    panel.languageButton = menu["Tools/Language"];
    panel.highscoreButton = menu["Tools/Highscore"];
    panel.achievementsButton = menu["Tools/Achievements"];
    // With content as the list, the promotion scrolls along with the levels, while the other links
    // keep to the corner of the menu.
    AddOutsideLinks(panel, menu, content);

    panel.splashPanel = BuildSplash(screenSpace, menu);
}

}  // namespace Corvane::Content
