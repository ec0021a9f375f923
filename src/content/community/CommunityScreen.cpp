/*
 * Lays out the community screen and the upload block of the game-over card, then wires both to the
 * components that run them. The builders create widgets and store them in the fields of
 * CommunityPanel, LevelPreviewBox or UploadLevelButton, and hold no state of their own.
 * BuildCommunityPanel builds the fixed parts at once. Level cards are different: the panel is
 * given a name and BuildLevelCard as a template, so no card exists when the screen is first built.
 */
#include "content/community/CommunityScreen.h"

#include "content/menu/MenuScreens.h"
#include "online/screens/CommunityPanel.h"
#include "online/screens/LevelPreviewBox.h"
#include "online/screens/UploadLevelButton.h"
#include "ui/widgets/Entrance.h"
#include "ui/widgets/SceneWidgets.h"

namespace Corvane::Content {
namespace {

// The text after a notice's heading is its explanation.
enum TextId {
    copyLinkText = 1047,
    shareText = 1048,
    // The names below count on from here, so newsText is 2621 and playText is 2625. A name
    // inserted in between would shift those after it.
    topText = 2620,
    newsText,
    userText,
    randomText,
    buildText,
    playText,
    // Notices step by two to leave room for the explanation: heading 2630 has its text at 2631,
    // and the next heading is 2632.
    noTopText = 2630,
    noNewsText = 2632,
    noOwnText = 2634,
    unreachableText = 2636,
};

constexpr float cardWidth = 244;
constexpr float cardInset = 10;
constexpr float cardGap = 8;
constexpr float pictureHeight = 180;
constexpr float byLineHeight = 24;
// Picture, author and buttons make three rows, hence two gaps. Without the touch size that is 20 +
// 180 + 24 + 16 = 240.
constexpr float cardHeight = 2 * cardInset + pictureHeight + byLineHeight + theme.touchSize + 2 * cardGap;
// The space between cards is part of the slot, because the list itself is made with a spacing of
// 0.
constexpr float slotWidth = cardWidth + theme.gap;
constexpr float innerWidth = cardWidth - 2 * cardInset;

// Fills the picture frame and stores the parts that vary by level. The picture starts hidden, so
// the placeholder icon shows until something reveals it.
void AddPicture(Ui card, LevelPreviewBox& box) {
    const Ui frame = card.Box("Frame", theme.inkDeep).Height(pictureHeight);
    frame.Icon("Placeholder", "IconTowerLarge", 72).Tint(theme.inkLight);
    box.rawImage = frame.Picture("Picture").Hidden();

    const Ui badge = frame.Box("Rating", theme.ink.WithAlpha(0.88f), 14).Corner(Anchor::topRight, 6);
    badge.Height(28).Row(5).Padding(10, 0);
    badge.Icon("Icon", "IconThumbUp", 16).Tint(theme.gold);
    box.rating = badge.Label("Value").Bold().FontSize(15);
}

// Template for one entry of the list. The object itself is the slot, which is wider than the
// visible card by one gap, and the card hangs from the top of it. The fields set here are how
// LevelPreviewBox reaches its widgets, so a widget that is replaced must be stored again.
void BuildLevelCard(SceneObject& object) {
    object.layer = uiLayer;
    const Ui slot = Ui(object).Height(cardHeight);
    auto& box = slot.Add<LevelPreviewBox>();
    box.width = slotWidth;
    // A column, so that a card without an author closes up where the name would go.
    const Ui card = slot.Card("Card").At(Anchor::top).Width(cardWidth).Column(cardGap).Padding(cardInset);
    AddPicture(card, box);

    // Slightly less than the 224 units inside the card's insets, which keeps a long name off the
    // edge.
    box.byLineWidth = innerWidth - theme.smallGap;
    box.byLine = card.Label("ByLine").Plain().Tint(theme.muted).Height(byLineHeight);

    const Ui buttons = card.Row("Buttons", 6).Height(theme.touchSize);
    box.playButton = buttons.PrimaryButton("Play", playText, "IconPlay").Padding(10, 0).Grow().With<ButtonClickSound>();
    box.linkButton = buttons.IconButton("Link", "IconCopy").With<ButtonClickSound>();
    box.shareButton = buttons.IconButton("Share", "IconShare").With<ButtonClickSound>();
}

// Adds the three list tabs in one bar. Its corner radius is half its height, which makes the ends
// round.
void AddTabs(Ui screen, CommunityPanel& panel) {
    const Ui tabs = screen.Box("Tabs", theme.ink, theme.touchSize / 2).Shadow().At(Anchor::top, {0, -theme.margin});
    tabs.Height(theme.touchSize).Row(0);
    const auto addTab = [&](std::string name, int text, std::string_view icon) {
        return tabs.SecondaryButton(std::move(name), text, icon).MinWidth(130).With<ButtonClickSound>();
    };
    panel.topButton = addTab("Top", topText, "IconStar");
    panel.newsButton = addTab("News", newsText, "IconClock");
    panel.userButton = addTab("User", userText, "IconHouse");
}

// Builds a hidden card for a list with nothing to show. The text under the heading is looked up at
// `headingText + 1`, so a heading's number must be followed by that of its explanation.
Ui AddNotice(Ui screen, std::string name, std::string_view icon, int headingText) {
    const Ui card = screen.Card(std::move(name)).Centered().Width(400).Column(12).With<Entrance>().Hidden();
    card.Disc("Emblem", theme.inkLight, 64).Icon("Icon", icon, 36).Tint(theme.gold);
    card.Heading("Title", headingText);
    card.Paragraph("Text", headingText + 1).Tint(theme.muted);
    return card;
}

}  // namespace

// Builds the screen from the back to the front: dusk and shade, the list, the notices, then the
// buttons. The four notices start hidden and are handed to the panel, one for each tab and one for
// a service that can't be reached.
void BuildCommunityPanel(SceneObject& screenSpace) {
    const Ui screen = Ui::Screen(screenSpace, "CommunityPanel");
    auto& panel = screen.Add<CommunityPanel>();
    panel.type = UIPanelType::COMMUNITY;
    screen.Add<SetBackState>(BackButtonManager::State::LANGUAGE);  // Back leads to the map, as from there.
    AddDusk(screen);
    screen.Backdrop("Shade", theme.backdrop.WithAlpha(0.35f));

    const Ui row = screen.ScrollList("Levels", Horizontal, 0).Fill(theme.margin / 2, 0).Height(cardHeight);
    row["Viewport"].Get<RectMask>().SetEnabled(false);  // The cards run on to the edge of the screen.
    panel.scrollRect = row;
    // The content starts one slot wide and is held at the left. The same width goes to
    // `levelBoxWidth` below, so that the panel's reckoning agrees with the cards that
    // BuildLevelCard makes.
    panel.levelBoxContainer = row["Viewport/Content"].Width(slotWidth).Align(Anchor::left);
    panel.levelBox = {"Level", BuildLevelCard};
    panel.levelBoxWidth = slotWidth;

    panel.topEmpty = AddNotice(screen, "NoTop", "IconStar", noTopText);
    panel.newsEmpty = AddNotice(screen, "NoNews", "IconClock", noNewsText);
    panel.userEmpty = AddNotice(screen, "NoOwn", "IconEditor", noOwnText);
    panel.unreachable = AddNotice(screen, "Unreachable", "IconWarning", unreachableText);

    panel.closeBtn =
        screen.IconButton("Close", "IconBack", theme.ink).Shadow().Corner(Anchor::topLeft).With<ButtonClickSound>();
    AddTabs(screen, panel);

    const Ui doors = screen.Row("Doors").At(Anchor::bottom, {0, theme.margin});
    const auto addDoor = [&](std::string name, int text, std::string_view icon) {
        return doors.SecondaryButton(std::move(name), text, icon).Shadow().With<ButtonClickSound>();
    };
    panel.randomLevelBtn = addDoor("Random", randomText, "IconDice");
    panel.editorBtn = addDoor("Editor", buildText, "IconEditor");
}

// Starts in the state before an upload: the upload button is visible and the row for copying and
// sharing is hidden. Title, description and button get no text here, so the block must fill them
// through the stored fields.
UploadLevelButton& AddUploadBlock(Ui column) {
    auto& block = column.Add<UploadLevelButton>();
    column.Disc("Emblem", theme.green, 56).Icon("Icon", "IconCheck", 34).Tint(theme.ink);
    block.title = column.Title("Title");
    block.description = column.Paragraph("Description");

    const Ui upload = column.PrimaryButton("Upload", {}, "IconUpload").Width(240).With<ButtonClickSound>();
    block.uploadButton = upload;
    // The label is a child of the button, kept separately so that the wording can change while the
    // button stays.
    block.buttonText = upload["Label"];

    const Ui done = column.Row("Done").Hidden();
    block.showOnComplete = done;
    block.copyButton = done.SecondaryButton("Copy", copyLinkText, "IconCopy").With<ButtonClickSound>();
    block.shareButton = done.PrimaryButton("Share", shareText, "IconShare").With<ButtonClickSound>();
    return block;
}

}  // namespace Corvane::Content
