/*
 * Fetches the community lists and lays the chosen tab out as a row of preview cards. Show calls
 * LoadLists, which reuses the kept reply or asks the server; OnLists filters an answer, and
 * ShowActiveTab passes one tab's levels on to the LoadPreviews routine. That routine fills the
 * cards one after another and waits for each picture. The cards are reused from row to row, so
 * ClearRow has to stop the routine and reset them before a new row starts.
 */
#include "online/screens/CommunityPanel.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/platform/Dialogs.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Time.h"
#include "engine/scene/PerRun.h"
#include "framework/Messenger.h"
#include "framework/localization/Loc.h"
#include "level/save/SaveDataManager.h"
#include "messages/GameFlags.h"
#include "messages/UIMessages.h"
#include "online/LevelServer.h"
#include "online/OnlineTexts.h"
#include "online/backend/PlexaServeCall.h"
#include "online/links/LevelLink.h"
#include "online/screens/LevelPreviewBox.h"

namespace Corvane {
namespace {

// Compared with the difference between two RealTime readings; a list exactly 600 old is still
// reused.
constexpr double listLifetime = 600;
constexpr std::size_t cardsInView = 4;

// Kept outside the panel, so that an upload can set it through refresh() without having a panel at
// hand.
bool refreshIsDue = false;
const AtRunEnd reset{[] { refreshIsDue = false; }};

// A player who has not yet met breakdowns is told once that the editor assumes they have.
void EnterEditor() {
    constexpr std::string_view hintShownKey = "LevelEditorTutorialEnter";
    constexpr int hintText = 4090;
    constexpr int gotItText = 4082;
    if (Settings::GetInt(hintShownKey) == 1 || SaveDataManager::GetLevelScore("01_07_utfall").best.score > 0)
        return Messenger::Dispatch(COpenLevelEditor{});
    // This press brings only the hint; with the key stored, the next one opens the editor.
    Settings::SetInt(hintShownKey, 1);
    Messenger::Dispatch(
        COpenModalWindow{.message = Loc::Get(hintText), .labelOK = Loc::Get(gotItText), .background = true});
}

// A card's hash goes into the log, into the requests of its download and into the link that it shares, so a card is
// kept only when its hash has the form that a link's has. The others are told by their place alone, as their hash may
// be anything, of any length.
void LeaveOutCardsWithoutAHash(LevelListData::Levels& levels, std::string_view listName) {
    if (!levels) return;
    // Counts the cards as the server sent them, removed ones included: if the second and third are
    // bad, the log names 2 and 3.
    std::size_t place = 0;
    std::erase_if(*levels, [&](const LevelListData::Level& level) {
        ++place;
        if (LevelLink::IsHash(level.hash)) return false;
        Log::Warning("Left out level " + std::to_string(place) + " of the " + std::string(listName) +
                     " list, which the server named by no hash");
        return true;
    });
}

}  // namespace

bool& CommunityPanel::refresh() {
    return refreshIsDue;
}

void CommunityPanel::OnStart() {
    closeBtn->onClick.Add([] { Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::MENU}); });
    editorBtn->onClick.Add(EnterEditor);
    randomLevelBtn->onClick.Add(LevelServer::RandomLevel);
    for (std::size_t tab = 0; tab < Tabs().size(); ++tab)
        Tabs()[tab].button->onClick.Add(this, [this, tab] { SelectTab(tab); });
    MarkActiveTab();
}

void CommunityPanel::Show() {
    GameFlags::ComunityDirect() = false;
    // The panel has to be visible before LoadLists runs, because ShowActiveTab does nothing for a
    // hidden one and kept lists would not appear.
    UIPanel::Show();
    Dialogs::StartActivityIndicator();
    LoadLists(true, false);
}

void CommunityPanel::Hide() {
    // Asked before the base class hides the panel. Hiding one that is already closed must not stop
    // an indicator that another screen started.
    if (Visible()) Dialogs::StopActivityIndicator();
    ClearRow();
    UIPanel::Hide();
}

// The order gives activeTab its meaning: 0 is top, 1 is news and 2 is user.
std::array<CommunityPanel::Tab, 3> CommunityPanel::Tabs() const {
    return {{{topButton, &LevelListData::top, topEmpty},
             {newsButton, &LevelListData::news, newsEmpty},
             {userButton, &LevelListData::user, userEmpty}}};
}

void CommunityPanel::SelectTab(std::size_t tab) {
    // Pressing the active tab again leaves its row alone instead of loading the pictures anew.
    if (std::exchange(activeTab, tab) == tab) return;
    MarkActiveTab();
    // Before the first good reply there is nothing to show; OnLists will then show whichever tab
    // is active by that time.
    if (list) ShowActiveTab();
}

void CommunityPanel::MarkActiveTab() const {
    for (std::size_t tab = 0; tab < Tabs().size(); ++tab)
        Tabs()[tab].button->GetComponent<Image>()->color.a = tab == activeTab ? 1 : 0;
}

void CommunityPanel::LoadLists(bool important, bool isRetry) {
    // One request runs at a time. If the panel is closed and opened again meanwhile, the pending
    // reply serves the new showing.
    if (isLoadingList) return;
    if (list && !refresh() && Time::RealTime() - lastLoadTime <= listLifetime) return ShowActiveTab();
    isLoadingList = true;
    // The panel may be gone when the reply comes, so the callback holds a Ref and tests it.
    const auto onReply = [panel = Ref(this), isRetry](const Plexa::Serve::Reply& reply) {
        if (panel) panel->OnLists(reply, isRetry);
    };
    Plexa::Serve::PlexaServeCall::Call("list", onReply, {}, isRetry, important);
}

// The player asked for the lists, so a failure is told wherever they are now. Only the screen's own parts wait for it
// to be open: the indicator that its closing stopped may be another screen's by now.
void CommunityPanel::OnLists(const Plexa::Serve::Reply& reply, bool isRetry) {
    // Cleared before anything else, as LoadLists below would return at once while it is set.
    isLoadingList = false;
    lastLoadTime = Time::RealTime();
    refresh() = false;
    if (const auto lists = std::dynamic_pointer_cast<LevelListData>(reply)) {
        LeaveOutCardsWithoutAHash(lists->top, "top");
        LeaveOutCardsWithoutAHash(lists->news, "news");
        LeaveOutCardsWithoutAHash(lists->user, "user");
        list = lists;
        ShowActiveTab();
    } else if (!isRetry) {
        // With no list kept, this asks the server a second and last time. An older list counts as
        // fresh by the time just stored, so it is shown again instead.
        LoadLists(true, true);
    } else {
        if (Visible()) {
            Dialogs::StopActivityIndicator();
            ShowNotice(unreachable);
        }
        Dialogs::ShowAlert(
            {"", Loc::Get(OnlineText::serverError), {{Loc::Get(OnlineText::ok), AlertButton::Role::Neutral}}});
    }
}

void CommunityPanel::ShowActiveTab() {
    if (!Visible()) return;
    SetPreviews((*list).*Tabs()[activeTab].levels);
}

void CommunityPanel::SetPreviews(const LevelListData::Levels& levels) {
    ClearRow();
    // Has to follow ClearRow, which hides all notices. The routine is started for an empty tab
    // too, since it also resets the row and stops the indicator.
    if (!levels || levels->empty()) ShowNotice(Tabs()[activeTab].emptyNotice);
    loadPreviewsRoutine = StartRoutine(LoadPreviews(levels));
}

// Takes the levels by value, because the routine is suspended between frames and a new reply may
// replace list meanwhile.
Routine CommunityPanel::LoadPreviews(LevelListData::Levels levels) {
    if (!levels) Log::Error("No levels");
    SetRowLength(1);
    scrollRect->SetNormalizedPosition(Horizontal, 0);
    for (std::size_t i = 0; levels && i < levels->size(); ++i) {
        LevelPreviewBox& box = Box(i);
        // Made transparent before it is switched on, so the card is not seen until Show fades it
        // in with its picture settled.
        box.Hide(false);
        box.Object().SetActive(true);
        bool done = false;  // The card's download never outlives this routine: ClearRow ends both.
        box.SetData((*levels)[i], [&done] { done = true; });
        // Waits at least one frame, even when SetData has called back at once for a level without
        // a picture.
        do co_await NextFrame();
        while (!done);
        SetRowLength(i + 1);
        box.Show(true);
        if (i + 1 == cardsInView) Dialogs::StopActivityIndicator();
    }
    // Covers the rows that never reach the fourth card: with 2 levels the indicator stops here,
    // with 4 or more it has stopped inside the loop.
    if (!levels || levels->size() < cardsInView) Dialogs::StopActivityIndicator();
}

// Cards are made on demand and kept. The index may be at most boxes.size(), which holds because
// LoadPreviews counts up from 0.
LevelPreviewBox& CommunityPanel::Box(std::size_t index) {
    if (index == boxes.size())
        boxes.emplace_back(
            SceneObject::Instantiate(levelBox, &levelBoxContainer->Object()).GetComponent<LevelPreviewBox>());
    return *boxes[index];
}

// At the default width of 350, three cards make a row of 1050; the height is kept.
void CommunityPanel::SetRowLength(std::size_t cards) const {
    levelBoxContainer->SetSizeDelta({levelBoxWidth * float(cards), levelBoxContainer->SizeDelta().y});
}

void CommunityPanel::ClearRow() {
    // Stopping the routine ends the life of its done flag, so the cards' downloads must be stopped
    // in the same call, before one can call back.
    loadPreviewsRoutine.Stop();
    for (LevelPreviewBox* box : boxes) box->Reset();
    ShowNotice(nullptr);
}

// Shows at most one notice; nullptr matches none and hides all four.
void CommunityPanel::ShowNotice(const SceneObject* notice) const {
    for (SceneObject* each : {topEmpty, newsEmpty, userEmpty, unreachable}) each->SetActive(each == notice);
}

}  // namespace Corvane
