/*
 * Builds the cards for pausing, the end of a level, voting and plain questions. The first three
 * start from AddCard, which gives them a backdrop and keeps them above the frequency meter; the
 * modal window makes its own. The pause and game over cards share a MenuButtons component and a
 * bar of round buttons, started by AddBar and extended by each. The builders only create and
 * connect: texts left empty and the choice between alternative buttons are up to the panels, which
 * hold references to them.
 */
#include "content/community/CommunityScreen.h"
#include "content/hud/HudParts.h"
#include "content/hud/HudScreens.h"
#include "editor/CaptureImage.h"
#include "framework/Messenger.h"
#include "online/LevelServer.h"
#include "online/screens/UploadLevelButton.h"
#include "ui/panels/GameOverPanel.h"
#include "ui/panels/MenuButtons.h"
#include "ui/panels/ModalWindow.h"
#include "ui/panels/PausePanel.h"
#include "ui/panels/VotePanel.h"
#include "ui/widgets/Entrance.h"
#include "ui/widgets/KeepAbove.h"
#include "ui/widgets/SceneWidgets.h"

// The cards that come up in the middle of the screen, before, during and after a level.
namespace Corvane::Content {
namespace {

// The numbers are written out, so that a new entry does not shift the others. Some of those
// between are in use elsewhere: 1018 and 1019 in the info panels, 1022 on the event card.
enum TextId {
    menuText = 1000,
    restartText = 1001,
    retryText = 1002,
    soundText = 1003,
    rankingText = 1004,
    nextText = 1005,
    editorText = 1006,
    wonText = 1011,
    continueText = 1013,
    scoreText = 1016,
    timeText = 1017,
    voteQuestion = 1027,
    voteReason = 1028,
    yesText = 1029,
    noText = 1030,
};

constexpr float cardWidth = 440;

// The backdrop is added first and so lies behind the card. The card gets a width but no height,
// which follows from its contents. Its floor is cardFloor, 12 + 64 + 12 = 88 above the bottom.
Ui AddCard(Ui screen, float width = cardWidth) {
    screen.Backdrop("Backdrop", theme.backdrop.WithAlpha(0.4f));
    const Ui card = screen.Card("Card").Centered().Width(width).Column(12).With<Entrance>();
    card.Add<KeepAbove>(cardFloor);
    return card;
}

// A round button with its name under it.
Ui BarButton(Ui bar, const char* name, int text, std::string_view icon) {
    // The face of 46 and the caption of 17 leave 3 between them in the height of 66.
    // AddSoundButton finds the face by its name. No click sound is added here, so callers that
    // want one add it.
    const Ui button = bar.Child(name).Size(80, 66).Pressable();
    button.Disc("Face", theme.inkLight, 46).At(Anchor::top).Icon("Icon", icon, 24);
    button.Caption("Label", text).Edge(Anchor::bottom, 17);
    return button;
}

// Empty words are allowed for a button whose text comes later. Its label can then be reached as
// the child "Label".
Ui MainButton(Ui card, const char* name, const Words& words, std::string_view icon) {
    return card.PrimaryButton(name, words, icon).Width(240).With<ButtonClickSound>();
}

// Menu and Editor come first, and callers append the rest to the returned row. The pause card ends
// up with five buttons, which take 5 * 80 + 4 * 4 = 416 of its 440.
Ui AddBar(Ui card, MenuButtons& buttons) {
    const Ui bar = card.Row("Buttons", 4);
    buttons.Menu = BarButton(bar, "Menu", menuText, "IconMenu").OnClick(MenuButtons::GotoMenuDel);
    buttons.Editor = BarButton(bar, "Editor", editorText, "IconEditor").With<ButtonClickSound>().With<EditorBtn>();
    return bar;
}

Ui AddRankingButton(Ui bar) {
    // The message needs nothing from the panel, so the same button works on both cards.
    const auto show = [] { Messenger::Dispatch(CShowHighscore{}); };
    return BarButton(bar, "Highscore", rankingText, "IconTrophy").With<ButtonClickSound>().OnClick(show);
}

Ui AddSoundButton(Ui bar) {
    const Ui button = BarButton(bar, "Sound", soundText, "IconSpeaker");
    // The waves are a picture of their own, of the same size and on the same face as the speaker,
    // so that the component can change them while the speaker stays.
    button.Add<AudioSwitchBtn>().soundWave = button["Face"].Icon("Wave", "IconSoundWave", 24);
    return button.With<ButtonClickSound>();
}

// The info panels have closed behind the pause card, so the selection that they belonged to goes as well.
Ui Resuming(Ui button) {
    // Continue and the small play button both pass through here, so the two ways back into the
    // level do the same.
    return button.With<DeselectBtn>().With<BtnDefaultPanel>();
}

// `side` is -1, 0 and 1, which mirrors the outer stars: the left one stands at -70, is 58 large
// and turned by 14 degrees, the right one at 70 and by -14. The sockets are 1.3 times as large,
// 75.4 and 98.8, and so overlap into one dark rim.
void AddStars(Ui holder, StarRow& row) {
    constexpr float firstDelay = 0.25f, beat = 0.22f;
    for (int i = 0; i < 3; ++i) {
        const int side = i - 1;
        const float size = side == 0 ? 76 : 58;
        const Ui place = holder.Child("Star").At(Anchor::center, {70 * side, side == 0 ? 2 : -6}).Size(size, size);
        place.Object().SetLocalEulerAngles({0, 0, -14 * side});
        place.Icon("Socket", "IconStar", size * 1.3f).Tint(theme.ink);
        row.stars[i] = AddStar(place, size);
        // Only the lit picture makes an entrance, so the sockets are there from the start. The
        // stars follow each other after 0.25, 0.47 and 0.69.
        row.stars[i].lit->AddComponent<Entrance>(0.0f, firstDelay + beat * float(i));
    }
}

// Returns the value's label and not the well, so a tint from the caller colours the figure alone.
Ui AddFigure(Ui row, const char* name, int caption, float width) {
    const Ui well = row.Box(name, theme.inkDeep).Size(width, 64);
    well.Caption("Caption", caption).Edge(Anchor::top, 18, 6);
    return well.Title("Value").Edge(Anchor::bottom, 36, 5);
}

// The row of stars is 72 high but stands on the bottom of a slot of 14, so 58 of it rise above the
// slot without taking room in the column.
void AddResult(Ui content, GameOverPanel& panel) {
    // They stand on the card's upper edge, which keeps it clear of the meter below.
    AddStars(content.Child("Stars").Height(14).Child("Row").At(Anchor::bottom).Height(72), panel.stars);
    const Ui heading = content.Column("Heading", 0);
    heading.Title("Title", wonText);
    panel.labelLevel = heading.Label("Level").Tint(theme.muted);

    const Ui figures = content.Row("Figures");
    panel.labelScore = AddFigure(figures, "Score", scoreText, 176).Tint(theme.gold);
    panel.labelTime = AddFigure(figures, "Time", timeText, 128);
    panel.labelBestScore = content.Caption("BestScore");
}

}  // namespace

void BuildPausePanel(SceneObject& screenSpace) {
    const Ui screen = Ui::Screen(screenSpace, "PausePanel");
    auto& panel = screen.Add<PausePanel>();
    const Ui card = AddCard(screen);
    const Ui heading = card.Column("Heading", 0);
    panel.levelNumber = heading.Label("LevelNumber").Bold().Tint(theme.gold);
    panel.levelName = heading.Title("LevelName");
    // Small enough that a play-test's card, picture and all, fits between the meter and the top of the screen.
    panel.screenshot = card.Picture("Screenshot").Size(125, 100).Hidden();
    // A function instead of a picture, so the texture is fetched when the panel asks for it and
    // need not exist while the screen is built.
    panel.playTestPicture = [] { return CaptureImage::instance()->GetTexture(); };
    panel.levelDescription = card.Paragraph("LevelDescription");
    // An empty child that widens the gap: with the column's spacing of 12 on both sides, the
    // description and the button stand 12 + 1 + 12 = 25 apart.
    card.Child("Room").Height(1);

    auto& buttons = card.Add<MenuButtons>();
    panel.menuButtons = buttons;
    // Start and Continue are both made, and MenuButtons holds both. Start gets no words, as the
    // panel sets them through playButtonText.
    const Ui start = MainButton(card, "Start", {}, "IconPlay").With<BtnShowAd>();
    buttons.Start = start;
    panel.playButtonText = start["Label"];
    buttons.Continue = Resuming(MainButton(card, "Continue", continueText, "IconPlay"));

    const Ui bar = AddBar(card, buttons);
    buttons.Restart = BarButton(bar, "Restart", restartText, "IconRetry").With<ButtonClickSound>();
    // The same component as on Start, but told to reload. It is added through buttons.Restart,
    // which therefore has to be set first.
    buttons.Restart->Object().AddComponent<BtnShowAd>(BtnShowAd::NextPanel::RELOAD);
    buttons.Sound = AddSoundButton(bar);
    buttons.Highscore = AddRankingButton(bar);

    // It lies on the HUD's pause button, so that the same spot stops the game and lets it go on.
    const Ui corner =
        screen.IconButton("SmallPlay", "IconPlay", theme.paper).At(Anchor::topRight, {-hudMargin, -hudTop});
    panel.smallPlayButton = Resuming(corner.With<ButtonClickSound>());
}

// The card carries two contents, the result and the editor's upload block, of which the second
// starts hidden. The panel holds both so that it can swap them, while the buttons below serve
// either.
void BuildGameOverPanel(SceneObject& screenSpace) {
    const Ui screen = Ui::Screen(screenSpace, "GameOverPanel");
    auto& panel = screen.Add<GameOverPanel>();
    panel.type = UIPanelType::GAME_OVER;
    const Ui card = AddCard(screen, 400);
    card.Get<Layout>().Edit().padding.bottom = 12;

    const Ui content = card.Column("Content", theme.smallGap);
    AddResult(content, panel);
    panel.content = content;

    const Ui editorContent = card.Column("EditorContent", 12).Hidden();
    UploadLevelButton& upload = AddUploadBlock(editorContent);
    // The card is built once but can be shown again, so the upload block is reset at each showing.
    panel.onShow.Add(&upload, [&upload] { upload.Reset(); });
    panel.editorContent = editorContent;

    auto& buttons = card.Add<MenuButtons>();
    panel.menuButtons = buttons;
    buttons.Next = MainButton(card, "Next", nextText, "IconNext").OnClick([&panel] { panel.OnClickNext(); });
    const Ui bar = AddBar(card, buttons);
    const Ui retry = BarButton(bar, "Retry", retryText, "IconRetry").With<ButtonClickSound>();
    buttons.Retry = retry.OnClick([&panel] { panel.OnClickRetry(); });
    buttons.Highscore = AddRankingButton(bar);
}

void BuildVotePanel(SceneObject& screenSpace) {
    const Ui screen = Ui::Screen(screenSpace, "VotePanel");
    auto& panel = screen.Add<VotePanel>();
    panel.type = UIPanelType::VOTE;
    // The panel only announces a vote; this line is what connects it to the server.
    panel.onVote.Add(LevelServer::SendVote);
    const Ui card = AddCard(screen);
    card.Disc("Emblem", theme.gold, 56).Icon("Icon", "IconCommunity", 34).Tint(theme.ink);
    card.Title("Title", voteQuestion).FontSize(24);
    card.Paragraph("Reason", voteReason).Tint(theme.muted);

    const Ui row = card.Row("Buttons", 12).Padding(0, 4);
    panel.NegativeButton = row.SecondaryButton("Negative", noText, "IconThumbDown").Width(190).With<ButtonClickSound>();
    panel.PositiveButton = row.PrimaryButton("Positive", yesText, "IconThumbUp").Width(190).With<ButtonClickSound>();
}

// The message and both labels start empty, so one window serves for different questions. A minimum
// width of 140 keeps the buttons from shrinking around short words.
void BuildModalWindow(SceneObject& screenSpace) {
    const Ui screen = Ui::Screen(screenSpace, "ModalWindow");
    auto& window = screen.Add<ModalWindow>();
    window.background = screen.Backdrop();
    const Ui card = screen.Card("Card").Centered().Width(400).Column().With<Entrance>();
    window.message = card.Paragraph("Message");

    const Ui row = card.Row("Buttons", 12);
    const Ui cancel = row.SecondaryButton("Cancel", {}).MinWidth(140).With<ButtonClickSound>();
    const Ui ok = row.PrimaryButton("OK", {}).MinWidth(140).With<ButtonClickSound>();
    window.btnCancel = cancel;
    window.labelBtnCancel = cancel["Label"];
    window.btnOK = ok;
    window.labelBtnOK = ok["Label"];
}

}  // namespace Corvane::Content
