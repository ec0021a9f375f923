/*
 * Builds the overlay of the level map, the privacy question and the language choice, and the top
 * bar that the map shares with the level list. Each builder makes a screen, adds the component
 * that runs it, and then fills it with elements whose buttons carry components of their own.
 * Panels are named by UIPanelType instead of by reference: the bar's Language button asks for
 * MENU_LANGUAGE, and the Back button there asks for MENU. Most wording is given as numeric text
 * ids.
 */
#include "content/menu/MenuScreens.h"

#include "app/GameBehaviour.h"
#include "engine/platform/Application.h"
#include "framework/Messenger.h"
#include "level/save/SaveDataManager.h"
#include "online/scores/ScoreButtons.h"
#include "online/social/FacebookTovara.h"
#include "online/social/SocialButtons.h"
#include "ui/input/PointerHandler.h"
#include "ui/menu/NodeMapPanel.h"
#include "ui/menu/PrivacyPanel.h"
#include "ui/menu/SplashPanel.h"
#include "ui/widgets/Entrance.h"
#include "ui/widgets/LanguageList.h"
#include "ui/widgets/SceneWidgets.h"

namespace Corvane::Content {
namespace {

constexpr int editorText = 1006;
constexpr int languageText = 1007;
constexpr int backText = 1008;
constexpr int communityText = 2202;
constexpr int privacyTitleText = 2205;
// This id and the next two each claim the one after them as well, through AddFact: 2206 brings
// 2207, 2208 brings 2209 and 2210 brings 2211. Keep those numbers free for the explanations.
constexpr int storedText = 2206;
constexpr int sentText = 2208;
constexpr int serverText = 2210;
constexpr int nothingYetText = 2212;
constexpr int acceptText = 2213;
constexpr int quitText = 2214;

// The text after the heading's is the explanation.
void AddFact(Ui card, std::string name, std::string_view icon, int headingText) {
    const Ui row = card.Row(std::move(name), theme.gap);
    row.Disc("Badge", theme.inkLight, 44).Icon("Icon", icon, 24).Tint(theme.accent);
    const Ui words = row.Column("Words", 0).Grow();
    words.Label("Heading", headingText).Bold().Align(Anchor::left);
    words.Paragraph("Text", headingText + 1).FontSize(14).Tint(theme.muted).Align(Anchor::left);
}

void BuildLanguageEntry(SceneObject& object) {
    object.layer = uiLayer;
    // The radius is half the height of the grid cell that BuildLanguagePanel gives an entry, which
    // rounds its ends into half circles.
    const Ui entry = Ui(object).With<Image>().Radius(theme.touchSize / 2).Pressable().With<ButtonClickSound>();
    entry.Add<LanguageBtn>().label = entry.Heading("Label").FontSize(theme.buttonTextSize);
}

}  // namespace

// The element names are a contract: BuildGridMenu and BuildNodeMapPanel find the parts of the bar
// by paths such as "Stars/Count".
void AddMenuBar(Ui menu) {
    const Ui stars = menu.Box("Stars", theme.ink, theme.touchSize / 2).Shadow().Untouchable();
    stars.Corner(Anchor::topLeft).Height(theme.touchSize).Row().Padding(theme.gap, 0);
    stars.Icon("Icon", "IconStar").Tint(theme.gold);
    // The zero is only a start value; on the map, the listener in BuildNodeMapPanel replaces it
    // with the saved total.
    stars.Heading("Count", "0");

    const Ui tools = menu.Row("Tools").Corner(Anchor::topRight);
    const auto addTool = [&](std::string name, std::string_view icon) {
        return tools.IconButton(std::move(name), icon, theme.ink).Shadow();
    };
    addTool("Highscore", "IconTrophy").With<ButtonClickSound>().With<HighscoreBtn>();
    addTool("Achievements", "IconMedal").With<AchievementBtn>();
    const Ui sound = addTool("Sound", "IconSpeaker").With<ButtonClickSound>();
    // The wave is an icon of its own on top of the speaker, so the switch can change it and leave
    // the speaker alone.
    sound.Add<AudioSwitchBtn>().soundWave = sound.Icon("Wave", "IconSoundWave");
    addTool("Language", "IconLanguage").Add<ShowPanelBtn>(UIPanelType::MENU_LANGUAGE);
}

void BuildNodeMapPanel(SceneObject& screenSpace) {
    const Ui screen = Ui::Screen(screenSpace, "NodeMapPanel");
    auto& panel = screen.Add<NodeMapPanel>();
    // A clear backdrop cannot be seen, but it gives the PointerHandler an element to sit on.
    panel.pointerHandler = screen.Backdrop("Surface", Color::Clear()).Add<PointerHandler>();

    const Ui menu = screen.Child("Menu");
    AddMenuBar(menu);
    // Sets the star total anew whenever the menu is entered, and ignores messages about other
    // panels. The lambda keeps a reference to the text, found once here, so the text must live as
    // long as the listener registered for this panel. Both belong to the same screen.
    Messenger::AddListener<NEnterPanel>(&panel, [&count = menu["Stars/Count"].Get<Text>()](const NEnterPanel& msg) {
        if (msg.type == UIPanelType::MENU) count.SetText(std::to_string(SaveDataManager::GetTotalStars()));
    });

    const Ui doors = menu.Row("Doors").Corner(Anchor::bottomRight);
    const auto addDoor = [&](std::string name, int text, std::string_view icon) {
        return doors.SecondaryButton(std::move(name), text, icon).Tint(theme.ink).Shadow().With<ButtonClickSound>();
    };
    // No panel field refers to this button, so without a store link it is simply left out.
    // BuildGridMenu has to build its own in any case, because its panel keeps a reference.
    if (!FacebookTovara::StoreLink().empty())
        doors.IconButton("Social", "IconShare", theme.ink).Shadow().With<ButtonClickSound>().With<FacebookBtn>();
    addDoor("Editor", editorText, "IconEditor").Add<EditorBtn>();
    addDoor("Community", communityText, "IconCommunity").Add<CommunityBtn>();

    panel.splashPanel = BuildSplash(screenSpace, menu);
}

void BuildPrivacyPanel(SceneObject& screenSpace) {
    const Ui screen = Ui::Screen(screenSpace, "PrivacyPanel");
    screen.Add<PrivacyPanel>().type = UIPanelType::PRIVACY;
    AddDusk(screen);

    const Ui card = screen.Card("Card").Centered().Width(520).Column(14).With<Entrance>();
    card.Title("Title", privacyTitleText);
    AddFact(card, "Stored", "IconLock", storedText);
    AddFact(card, "Sent", "IconUpload", sentText);
    AddFact(card, "Server", "IconLanguage", serverText);
    card.Label("Promise", nothingYetText).FontSize(14);

    const Ui buttons = card.Row("Buttons");
    // Whoever declines leaves the game; this card offers no way on without accepting.
    buttons.SecondaryButton("Quit", quitText).OnClick([] { Application::Get().Quit(); });
    auto& accept = buttons.PrimaryButton("Accept", acceptText, "IconCheck").Grow().Add<AcceptPrivacyBtn>();
    // The instance is looked up when the callback runs, not while the screen is built, so
    // GameBehaviour has to exist only by then.
    accept.startOnlineServices.Add([] { GameBehaviour::Instance()->AcivatePrivacy(); });
}

void BuildLanguagePanel(SceneObject& screenSpace) {
    const Ui screen = Ui::Screen(screenSpace, "LanguagePanel");
    screen.Add<UIPanel>().type = UIPanelType::MENU_LANGUAGE;
    screen.Add<SetBackState>(BackButtonManager::State::LANGUAGE);
    AddDusk(screen);

    const Ui card = screen.Card("Card").At(Anchor::center, {0, 24}).Column().With<Entrance>();
    card.Title("Title", languageText);
    // No language is named here. The list gets a two-column grid and a template for one entry.
    card.Child("List").Grid(2, {160, theme.touchSize}).Add<LanguageList>().languageBtnTemplate = {"Language",
                                                                                                  BuildLanguageEntry};
    // Asks for a panel type, so this screen need not know whether the map or the level list was
    // built as the menu.
    card.Row("Buttons").SecondaryButton("Back", backText, "IconBack").Add<ShowPanelBtn>(UIPanelType::MENU);
}

}  // namespace Corvane::Content
