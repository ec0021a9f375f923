/*
 * Runs the level editor's screen around one level record, `_level`. Opening loads the draft into
 * the level module and shows the panel, and Show starts the board. NewHide ends the board, stores
 * the draft and drops the record, in that order, while the level itself stays loaded. A play-test
 * closes the editor in the same way, takes a picture and then loads the level again from the
 * stored draft text. In between, the settings panel's events are written into the record or sent
 * on as messages.
 */
#include "editor/UIPanelEditor.h"

#include "editor/CaptureImage.h"
#include "editor/Draft.h"
#include "editor/DraftFiles.h"
#include "editor/EditorTexts.h"
#include "editor/widgets/ToolbarButton.h"
#include "engine/platform/Dialogs.h"
#include "entities/EntityManager.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "framework/PlexaTime.h"
#include "framework/SpriteCacher.h"
#include "framework/localization/Loc.h"
#include "level/DefaultData.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/events/BreakDownEvents.h"
#include "level/events/EventCardEvent.h"
#include "messages/GameFlags.h"
#include "messages/GuidanceMessages.h"
#include "messages/ModuleRefs.h"
#include "messages/UIMessages.h"
#include "ui/BackButtonManager.h"

namespace Corvane {

namespace {

// The tiles are created in this order. The text only names a tile's scene object; the label that
// the player reads comes from the entity's definition.
constexpr std::pair<EntityType, const char*> buttons[] = {
    {EntityTypes::MediumHouse, "House"},      {EntityTypes::HydroPlant, "Hydro"},
    {EntityTypes::WindPlant, "Wind"},         {EntityTypes::SolarPlant, "Solar"},
    {EntityType::TRANSFORMER, "Transformer"}, {EntityTypes::SmallForest, "Forest"},
    {EntityTypes::SmallMountain, "Mountain"},
};

// Transformers come from the toolbar, so edit buttons build towers only.
constexpr CurrencyType buildStocks[] = {CurrencyType::TRANSFORMER, CurrencyType::TRANSMISSION_TOWER_LARGE,
                                        CurrencyType::TRANSMISSION_TOWER_MEDIUM,
                                        CurrencyType::TRANSMISSION_TOWER_SMALL};
constexpr int endlessStock = 99;

// Beyond these a level may run slowly on a phone.
constexpr int soundBudget = 100;
constexpr std::size_t soundEntityCount = 99;

constexpr float secondsPerEvent = 5;
constexpr float repairSeconds = 8;

// Puts the breakdown and its card into one entry, so that both fall due at the same point.
// `percent` runs from 0 to 100.
std::shared_ptr<TimeLineEntry> BreakdownAt(float percent) {
    auto breakdown = std::make_shared<AdvancedBreakDownEvent>();
    breakdown->duration = repairSeconds;
    auto card = std::make_shared<EventCardEvent>();
    card->localizedTitle = EditorTexts::breakdownTitle;
    card->localizedText = EditorTexts::breakdown;  // Without an icon it tells of the breakdown beside it.

    auto entry = std::make_shared<TimeLineEntry>();
    entry->time = percent;
    entry->repeat = true;
    entry->AddEvent(std::move(breakdown));
    entry->AddEvent(std::move(card));
    return entry;
}

}  // namespace

bool UIPanelEditor::inEditor() {
    return GameFlags::InEditor();
}

void UIPanelEditor::OnCreate() {
    // The tiles have to exist before the default data arrives, since OnDefaultDataLoaded only
    // fills in those it finds in `_toolbarButtons`.
    CreateToolbar();
    BindButtons();
    // Opening the editor and loading a level both go through `modules`, so this message has to
    // come before COpenLevelEditor.
    Messenger::AddListener<NSetupComplete>(this, [this](const NSetupComplete& msg) { modules = msg.modules; });
    Messenger::AddListener(this, &UIPanelEditor::OnDefaultDataLoaded);
    Messenger::AddListener(this, &UIPanelEditor::OnCurrencyAvailable);
    Messenger::AddListener<COpenLevelEditor>(this, [this](const COpenLevelEditor&) { OnOpenEditor(); });
    // Whoever takes the board away, a community level or the back key, would clear every link in its records.
    Messenger::AddListener<NLevelBeforeUnloading>(this, [this](const NLevelBeforeUnloading&) { NewHide(); });
    // Called by its class name, because the override in this class does nothing.
    UIPanel::Hide();
}

void UIPanelEditor::CreateToolbar() {
    for (const auto& [entityType, name] : buttons) {
        SceneObject& tile = SceneObject::Instantiate(toolbarButtonTemplate, containerToolbar);
        tile.name = name;
        ToolbarButton* button = _toolbarButtons.emplace_back(tile.GetComponent<ToolbarButton>());
        button->type = entityType;
        // The type is read when the drag begins, not when the trigger is made.
        button->AddTrigger(
            UIUtils::CreateTrigger(EventTriggerType::BeginDrag, [this, button] { board->DragNew(button->type); }));
        button->AddTrigger(UIUtils::CreateTrigger(EventTriggerType::EndDrag, [this] { board->OnEndDrag(); }));
    }
}

void UIPanelEditor::BindButtons() {
    btnDelete->onClick.Add(this, [this] { board->DeleteSelected(); });
    btnReset->onClick.Add(this, [this] { OnResetLevelClick(); });
    btnMenu->onClick.Add(this, [this] { OnMenuClick(); });
    btnPlay->onClick.Add(this, [this] { OnPlayClick(); });
    btnConfig->onClick.Add(this, [this] { OnConfigClick(); });
    btnReturn->onClick.Add(this, [this] { configPanel->Object().SetActive(false); });
    board->OnBoardChanged.Add(this, [this] { UpdateEntityWarning(); });
    configPanel->OnSetEventCount.Add(this, [this](int count) { SetLevelEvents(count); });
    configPanel->OnSetCurrency.Add(this, [this](CurrencyType kind, int amount) { OnSetCurrency(kind, amount); });
    configPanel->OnClickAlert.Add([] { ShowEditorNotice(EditorTexts::tooLarge, EditorTexts::ok); });
}

void UIPanelEditor::OnDefaultDataLoaded(const NDefaultDataLoaded& msg) const {
    for (ToolbarButton* button : _toolbarButtons) {
        const auto prototype = std::ranges::find(msg.data->entities, button->type, &IGameEntityDefinition::Type);
        // A tile whose type has no definition in the data keeps the icon and label of the
        // template.
        if (prototype == msg.data->entities.end()) continue;
        button->SetIcon(SpriteCacher::GetSprite((*prototype)->ThumbnailName()));
        Loc::Get((*prototype)->LocalizedGeneralizedName(), button, &ToolbarButton::SetLabel);
    }
}

// Adds to what the query already carries. If that is 3, a tower query ends at 102 and a
// transformer query at -96. While the panel is hidden the amount is left alone.
void UIPanelEditor::OnCurrencyAvailable(QCurrencyAvailable& query) const {
    if (Visible()) query.amount += query.type == CurrencyType::TRANSFORMER ? -endlessStock : endlessStock;
}

void UIPanelEditor::OnOpenEditor() {
    // Stores and closes a session that is still open, so that opening again does not lose its
    // edits.
    NewHide();
    configPanel->Object().SetActive(false);
    // Raised after NewHide, which lowers it.
    GameFlags::InEditor() = true;
    PlexaTime::Start();
    LoadDraft();
    configPanel->UpdateData(*_level);
    // Show refuses to open without `_level`, so the draft has to be loaded by now.
    Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::EDITOR});
    SetCableButtons();
    board->tutorial.OnOpen(*modules);
}

void UIPanelEditor::Show() {
    if (!_level) return;
    UIPanel::Show();
    board->Begin(*modules);
    BackButtonManager::state = BackButtonManager::State::START;  // From there the back key leads to the menu.
}

void UIPanelEditor::LoadDraft() {
    // Covers the loading as well as the reading, so a draft that can be read but not loaded also
    // gives way to the default level. A failure of the default level itself is not caught here and
    // goes on to the caller.
    try {
        Load(Draft::Read());
    } catch (const std::exception& failure) {
        D::Err(std::string("Error loading level:\n") + failure.what());
        Draft::SetAside();
        Load(Level::GetDefaultLevel());
    }
}

void UIPanelEditor::Load(std::shared_ptr<Level> level) {
    _level = nullptr;  // What is unloaded now is not to be stored.
    // NewHide answers the notice of unloading, and with `_level` null it returns before it ends
    // the board or stores anything.
    if (modules->level->IsLevelLoaded()) Messenger::Dispatch(CUnloadLevel{});
    modules->level->Load(level, true);
    // Set last, so that a load that throws leaves no half-loaded record behind to be stored as the
    // draft.
    _level = std::move(level);
}

// Addresses all four stocks instead of just hiding the transformer, so that the tower buttons are
// shown again whatever state they were left in.
void UIPanelEditor::SetCableButtons() {
    for (const CurrencyType stock : buildStocks) {
        Messenger::Dispatch(CToggleCableButton{.type = stock, .hide = stock == CurrencyType::TRANSFORMER});
    }
    Messenger::Dispatch(CSetEntityBuildSize{.size = EntityType::SMALL});
}

void UIPanelEditor::NewHide() {
    // Makes a second call do nothing. One session can lead here twice, as leaving by a button is
    // followed by the notice of unloading.
    if (!_level) return;
    board->End();  // While still in the editor, where a discarded transformer is not refunded into the budget.
    GameFlags::InEditor() = false;
    // Comes after End, so that the draft holds the level as the board leaves it, and before the
    // record is dropped, without which nothing would be stored.
    StoreDraft();
    _level = nullptr;
    UIPanel::Hide();
}

void UIPanelEditor::StoreDraft() const {
    if (_level) Draft::Store(*_level);
}

void UIPanelEditor::OnApplicationPause(bool suspended) {
    // A suspended app can be ended by the system without a further notice, so the draft is stored
    // on the way out and not on the return.
    if (suspended) StoreDraft();
}

void UIPanelEditor::OnMenuClick() {
    NewHide();
    modules->level->UnloadLevel();
    Messenger::Dispatch(CShowPanel{.panelType = UIPanelType::MENU});
}

void UIPanelEditor::OnResetLevelClick() {
    Messenger::Dispatch(COpenModalWindow{.message = Loc::Get(EditorTexts::resetMessage),
                                         .labelOK = Loc::Get(EditorTexts::resetOk),
                                         .labelCancel = Loc::Get(EditorTexts::resetCancel),
                                         .showCancel = true,
                                         .OnOK = [this] { ResetLevel(); }});
}

void UIPanelEditor::ResetLevel() {
    // The confirmation may arrive after the editor has closed.
    if (!_level) return;
    board->End();
    Load(Level::GetDefaultLevel());
    board->Begin(*modules);
    // Comes before UpdateData, so that the panel is filled from a level that already has no
    // breakdowns.
    SetLevelEvents(0);
    configPanel->UpdateData(*_level);
    SetCableButtons();
    // The record stays open, so the next pause, quit or close stores a draft again, then of the
    // reset level.
    Draft::Clear();
    UpdateEntityWarning();
}

void UIPanelEditor::OnPlayClick() {
    if (!_level) return;
    LevelManager::playFromEditor = true;
    NewHide();
    // Has to follow NewHide, which lowers the flag. It stays raised until OnScreenshotComplete.
    GameFlags::InEditor() = true;  // The picture is one of the editor's board.
    SaveUploadData([this] { OnScreenshotComplete(); });
}

void UIPanelEditor::SaveUploadData(std::function<void()> onComplete) {
    CaptureImage::Capture([onComplete = std::move(onComplete)](const std::string& jpg) {
        // The text is read when the picture is ready, by which time NewHide has stored the draft.
        // A failed write only brings up an alert: the play-test goes on, as it loads from the
        // draft text and not from these files.
        if (!DraftFiles::Write(Draft::Text(), jpg)) {
            Dialogs::ShowAlert({Loc::Get(EditorTexts::filesFailedTitle), Loc::Get(EditorTexts::filesFailed), {}});
        }
        onComplete();
    });
}

void UIPanelEditor::OnScreenshotComplete() {
    GameFlags::InEditor() = false;
    Messenger::Dispatch(CUnloadLevel{});
    // A level that does not load leads back to the menu, as the editor has already closed.
    if (!modules->level->LoadLevelFromEditor(Draft::Text(), true)) LevelManager::ReturnToMenu();
}

void UIPanelEditor::OnConfigClick() const {
    configPanel->Object().SetActive(true);
    board->tutorial.OnOpenSettings();
}

void UIPanelEditor::SetLevelEvents(int count) {
    // While the panel is hidden there may be no record to write to.
    if (!Visible()) return;
    auto& entries = _level->timeLine.TimeLineEntries();
    entries.clear();
    // The added one keeps the time above zero: no events give 5 seconds, 3 give 20.
    _level->levelData.perfectProgressTime = static_cast<float>(count + 1) * secondsPerEvent;
    for (int i = 0; i < count; ++i) {
        // Each breakdown sits in the middle of its share, so none falls on the start or the end: 4
        // of them come at 12.5, 37.5, 62.5 and 87.5. With a count of 0 the loop does not run and
        // nothing is divided.
        entries.push_back(BreakdownAt(100 / static_cast<float>(count) * (static_cast<float>(i) + 0.5f)));
    }
}

void UIPanelEditor::OnSetCurrency(CurrencyType kind, int amount) const {
    if (!_level) return;
    Messenger::Dispatch(CUpdateCurrency{.mode = GenericStatus::SET, .type = kind, .amount = amount});
    // Wider than the single amounts, so that four large budgets do not overflow the sum. It is
    // taken after the message above, to include the new amount.
    std::int64_t budget = 0;
    for (const CurrencyType stock : buildStocks) budget += _level->GetCurrencyValue(stock);
    budget > soundBudget ? configPanel->ShowAlert() : configPanel->HideAlert();
}

void UIPanelEditor::UpdateEntityWarning() const {
    std::vector<ICircuitEntityBehaviour*> wired;
    modules->entities->GetEntitiesOnBoard(wired);
    // 99 entities still hide the alert, 100 show it.
    wired.size() > soundEntityCount ? configPanel->ShowAlert() : configPanel->HideAlert();
}

}  // namespace Corvane
