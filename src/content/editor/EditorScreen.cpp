/*
 * Assembles the level editor's screen and connects its widgets to two components on the same
 * object. UIPanelEditor holds the panel's buttons and toolbar, and BoardEditor holds what follows
 * work on the board, such as the hold ring and the context menu. BuildEditorScreen links the two
 * first, because later steps reach the board through the panel. Tools and commands are passed on
 * as templates, and the settings card and the capture camera are built last.
 */
#include "content/editor/EditorScreen.h"

#include "content/editor/CaptureCamera.h"
#include "content/editor/EditorSettings.h"
#include "content/hud/HudParts.h"
#include "editor/UIPanelEditor.h"
#include "editor/widgets/ToolbarButton.h"
#include "ui/info/EntityPreview.h"
#include "ui/info/PowerAdjuster.h"
#include "ui/widgets/Entrance.h"
#include "ui/widgets/NavigationButtons.h"

namespace Corvane::Content {

namespace {

constexpr int testText = 2402;

constexpr Vec2 toolSize{82, 78};
constexpr float tightGap = 6;
// A pivot below the element, so that it floats clear of the entity's roof and of the finger on it.
constexpr Vec2 clearOfEntity{0.5f, -0.35f};
constexpr Color chosen = Color::Hex(0x0C9DBE);  // The accent, dark enough to carry a white icon.

Ui RoundButton(Ui parent, std::string name, std::string_view icon, Color color = theme.ink) {
    return parent.IconButton(std::move(name), icon, color).Shadow().With<ButtonClickSound>();
}

// Template for one tool. Icon and label are left empty, since the same tile serves for every tool.
// The label has a strip 18 high along the lower edge, and the icon hangs from the top.
void BuildTool(SceneObject& object) {
    const Ui tile = Ui(object).With<Image>().Tint(theme.inkLight).Radius(theme.radius).Size(toolSize.x, toolSize.y);
    tile.Pressable().With<ToolbarButton>();
    tile.Icon("Icon", {}, 58).Tint(Color::White()).At(Anchor::top, {0, -1});
    tile.Caption("Label").Tint(theme.paper).Bold().Edge(Anchor::bottom, 18, 3);
}

// Template for one command of the context menu. A radius of half the side makes the button a
// circle, and the "Selection" disc has the same diameter, so it covers the button's own colour.
// The icon is added after it to lie on top.
void BuildCommand(SceneObject& object) {
    const Ui button = Ui(object).With<Image>().Tint(theme.inkLight).Radius(theme.touchSize / 2);
    button.Size(theme.touchSize, theme.touchSize).Pressable().With<ContextButton>().With<ButtonClickSound>();
    button.Disc("Selection", chosen, theme.touchSize);
    button.Icon("Icon");
}

// Needs `editor.board` to be set. The chip holds the tools, while the drawer sits on the parent,
// so the bar moves as a whole. Its offset is one tool's height downwards.
void AddToolbar(Ui screen, UIPanelEditor& editor) {
    const Ui toolbar = screen.Child("Toolbar");
    const Ui container = Chip(toolbar, "ToolbarContainer").Corner(Anchor::bottom, hudMargin);
    editor.containerToolbar = container.Row(tightGap).Padding(tightGap);
    editor.toolbarButtonTemplate = {"Tool", BuildTool};
    editor.board->animToolbar = toolbar.Add<Drawer>(Vec2{0, -toolSize.y});
}

// Groups the preview of the chosen entity with its delete button under one drawer, so that both
// move together. The drawer's offset points up, towards the screen edge they hang from.
void AddSelection(Ui screen, UIPanelEditor& editor) {
    // Left of the middle, since the buttons on the right take more room than those on the left.
    const Ui selection = screen.Child("Selection").At(Anchor::top, {-66, 0}).Size(240, 76);
    editor.board->preview = AddEntityPreview(selection).At(Anchor::topLeft, {0, -hudMargin});
    editor.btnDelete = RoundButton(selection, "Delete", "IconTrash", theme.red).At(Anchor::topRight, {0, -20});
    editor.board->animDelete = selection.Add<Drawer>(Vec2{0, 60});
}

// Shows how long a finger has been held. The track is 56 across and the accent ring 50, which
// leaves a dark rim of 3 all round. Radial fill lets the ring be drawn in part, as an arc.
void AddHoldRing(Ui screen, BoardEditor& board) {
    constexpr float diameter = 56;
    const Ui ring = screen.Child("HoldRing").Size(diameter, diameter).Pivot(clearOfEntity).Untouchable();
    ring.Disc("Track", theme.ink.WithAlpha(0.8f), diameter);
    ring.Icon("Icon", "IconArrowUp", 22);
    board.holdTimerImage = ring.Disc("Fill", theme.accent, diameter - tightGap).Outline(6);
    board.holdTimerImage->fill = Image::Fill::Radial;
    ring.Add<Canvas>().SetSortingOrder(ScreenOrder::hud + 1);  // Over the text box that asks for the first hold.
    board.holdTimerCanvas = ring.Add<WorldPin>();
}

// Creates an empty menu that its controller fills from the command template. The menu is both the
// container for the buttons and the object that is pinned to a place in the world.
void AddContextMenu(Ui screen, BoardEditor& board) {
    const Ui menu = Chip(screen, "ContextMenu", 30).Centered().Row(tightGap).Padding(tightGap).Pivot(clearOfEntity);
    auto& controller = menu.With<Entrance>().Add<ContextMenuController>();
    controller.buttonTemplate = {"Command", BuildCommand};
    controller.container = menu;
    controller.pin = menu.Add<WorldPin>();
    board.contextMenu = controller;
}

// Gives the warning sign.
Ui AddButtons(Ui screen, UIPanelEditor& editor) {
    const Ui left = screen.Row("Leave").Corner(Anchor::topLeft, hudMargin);
    editor.btnMenu = RoundButton(left, "Menu", "IconBack");
    editor.btnReset = RoundButton(left, "Reset", "IconRetry");

    const Ui right = screen.Row("Level").Corner(Anchor::topRight, hudMargin);
    editor.btnConfig = RoundButton(right, "Config", "IconSettings");
    editor.btnPlay = right.PrimaryButton("Play", testText, "IconPlay").Shadow().With<ButtonClickSound>();
    // Measured from the top right corner: in by the margin, and down past the margin, the row of
    // buttons and a small gap.
    const Vec2 belowPlay{-hudMargin, -hudMargin - theme.touchSize - theme.smallGap};
    // A child of the screen and not of the row, so that AddEditorSettings can later move it in
    // front of the settings card.
    return RoundButton(screen, "Alert", "IconWarning", theme.gold).At(Anchor::topRight, belowPlay);
}

}  // namespace

void BuildEditorScreen(SceneObject& screenSpace) {
    const Ui screen = Ui::Screen(screenSpace, "LevelEditor", ScreenOrder::hud);
    auto& editor = screen.Add<UIPanelEditor>();
    editor.type = UIPanelType::EDITOR;
    auto& board = screen.Add<BoardEditor>();
    // Must come before AddToolbar and AddSelection, which both dereference `editor.board`.
    editor.board = board;

    AddHoldRing(screen, board);
    AddToolbar(screen, editor);
    const Ui sizes = screen.Child("BuildSizes");
    AddBuildSizes(sizes);
    board.animCableSize = sizes.Add<Drawer>(Vec2{80, 0});
    board.powerAdjuster = AddPowerAdjuster(screen).With<Entrance>();
    AddSelection(screen, editor);
    const Ui alert = AddButtons(screen, editor);
    AddContextMenu(screen, board);
    // Comes after the other widgets because the settings cover them, and after AddButtons because
    // it needs the warning sign.
    AddEditorSettings(screen, editor, alert);
    BuildCaptureCamera();
}

}  // namespace Corvane::Content
