/*
 * Builds the card on which a level's limits are set: four budgets for buildings and a slider for
 * breakdowns. AddEditorSettings makes the backdrop and the card, and gets the inputs from
 * AddBudget and AddEventSlider. It stores them in a LevelEditorConfigPanel, which it hands to the
 * editor's panel with the button that closes the card.
 */
#include "content/editor/EditorSettings.h"

#include "editor/UIPanelEditor.h"
#include "ui/widgets/Entrance.h"
#include "ui/widgets/NavigationButtons.h"

namespace Corvane::Content {

namespace {

constexpr int titleText = 2403;
constexpr int budgetText = 2404;
constexpr int breakdownsText = 2405;
constexpr int doneText = 2406;
constexpr int smallTowerText = 2106;
constexpr int mediumTowerText = 2107;
constexpr int largeTowerText = 2108;
constexpr int transformerText = 2109;

constexpr MinMaxRange budgetRange{0, 50};
constexpr int mostEvents = 5;
constexpr float stepButton = 44;
// Wide enough for the row of buttons: 258 less 24 of padding, 52 of icon and a gap of 12 leaves
// 170, and the row takes 44 + 6 + 64 + 6 + 44 = 164.
constexpr Vec2 budgetCell{258, 84};

// Builds one cell: an icon, a name, and a number between a minus and a plus button. The field is
// given both buttons and the range, so stepping and limits are its own business.
IntegerInputField& AddBudget(Ui grid, const char* name, std::string_view icon, int textId) {
    const Ui cell = grid.Box(name, theme.inkLight.WithAlpha(0.45f)).Row(12).Padding(12, 0);
    cell.Icon("Icon", icon, 52);
    const Ui column = cell.Column("Budget", 4).Grow();
    column.Label("Name", textId).FontSize(14).Bold();

    const Ui row = column.Row("Amount", 6);
    const Ui less = row.IconButton("Less", "IconMinus").Size(stepButton, stepButton).With<ButtonClickSound>();
    auto& field = row.TextInput<IntegerInputField>("Field").Size(64, stepButton).Get<IntegerInputField>();
    const Ui more = row.IconButton("More", "IconPlus").Size(stepButton, stepButton).With<ButtonClickSound>();
    field.decrementButton = less;
    field.incrementButton = more;
    field.range = budgetRange;
    field.digitsOnly = true;
    field.characterLimit = 3;
    return field;
}

Slider& AddEventSlider(Ui card) {
    const Ui row = card.Row("Events", 12);
    row.Icon("Icon", "IconWrench").Tint(theme.gold);
    row.Label("Name", breakdownsText).Bold();
    auto& slider = row.Slider("Slider", 0, mostEvents).Grow().Get<Slider>();
    Text* count = row.Heading("Count", "0").Width(28);
    // The lambda outlives this function, so it captures the text pointer by value. The number is
    // cut and not rounded: 2.9 shows as 2. The "0" above matches the slider's lowest value.
    slider.onValueChanged.Add(count, [count](float value) { count->SetText(std::to_string(TruncateToInt(value))); });
    return slider;
}

}  // namespace

void AddEditorSettings(Ui screen, UIPanelEditor& editor, Ui alert) {
    const Ui settings = screen.Child("Settings");
    settings.Backdrop();
    const Ui card = settings.Card("Card").Centered().Column(12).With<Entrance>();
    card.Title("Title", titleText);
    card.Caption("BudgetHeading", budgetText).FontSize(15);

    auto& panel = settings.Add<LevelEditorConfigPanel>();
    const Ui grid = card.Child("Budgets").Grid(2, budgetCell);
    panel.smallInput = AddBudget(grid, "Small", "IconTowerSmall", smallTowerText);
    panel.mediumInput = AddBudget(grid, "Medium", "IconTowerMedium", mediumTowerText);
    panel.largeInput = AddBudget(grid, "Large", "IconTowerLarge", largeTowerText);
    panel.transformerInput = AddBudget(grid, "Transformer", "IconTransformer", transformerText);
    panel.EventSlider = AddEventSlider(card);
    panel.alert = alert;
    // The sign was made before the settings, so their backdrop would cover it. As the last sibling
    // it is drawn over them.
    alert.Object().SetAsLastSibling();

    editor.btnReturn = card.Row("Buttons").PrimaryButton("Return", doneText, "IconCheck").With<ButtonClickSound>();
    editor.configPanel = panel;
}

}  // namespace Corvane::Content
