/*
 * Turns handle gestures, menu clicks and selection messages into changes of the edited level. The
 * state rests on three members: `modules` is set only while editing, `selectedEntity` is what the
 * commands act on, and `_lifted` tells whether it is off the board. An entity is lifted through
 * LiftSelected or DragNew, follows the pointer in OnUpdate, and goes back through DropSelected or
 * away through DeleteSelected. HoverOver refreshes handles, markers and the drop button after each
 * move, turn or change of size.
 */
#include "editor/BoardEditor.h"

#include "engine/canvas/Image.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "entities/EntityManager.h"
#include "entities/behaviours/ProducerBehaviour.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "messages/CircuitMessages.h"
#include "messages/ModuleRefs.h"
#include "simulation/Direction.h"
#include "simulation/Grid.h"
#include "simulation/GridManager.h"
#include "ui/camera/TouchCamera.h"
#include "ui/info/EntityPreview.h"
#include "ui/info/PowerAdjuster.h"

namespace Corvane {

void BoardEditor::OnCreate() {
    // The handles are made here and not with the editor itself, because their constructor adds
    // objects to the scene.
    for (EntityMover* mover : entityMovers.emplace().All()) {
        mover->BeginDrag.Add(this, [this] { OnBeginDrag(); });
        mover->EndDrag.Add(this, [this] { OnEndDrag(); });
        mover->Lift.Add(this, [this] { LiftSelected(); });
        mover->holdTimeUpdated.Add(this, [this](float progress) { HoldTimeUpdate(progress); });
    }
    contextMenu->OnDrop.Add(this, [this] { DropSelected(); });
    contextMenu->OnSetSize.Add(this, [this](EntityType size) { SetSizeSelected(size); });
    contextMenu->OnRotate.Add(this, [this] { RotateSelected(); });
    Messenger::AddListener(this, &BoardEditor::OnSelectedEntity);
    Messenger::AddListener(this, &BoardEditor::OnDeselectedEntity);
    Messenger::AddListener(this, &BoardEditor::OnSpawnedEntity);
    Messenger::AddListener<NCircuitsUpdated>(this, [this](const NCircuitsUpdated&) {
        if (powerAdjuster->isOpen) powerAdjuster->UpdateHz();
    });
}

void BoardEditor::Begin(ModuleRefs& registry) {
    modules = &registry;
    SelectEntity(nullptr);
    animToolbar->Open();
    animCableSize->Open();
}

void BoardEditor::End() {
    if (!IsEditing()) return;
    // Must run while `modules` is still set, since DeleteSelected does nothing once editing is
    // over. For the same reason `modules` is cleared last.
    if (_lifted) DeleteSelected();
    Messenger::Dispatch(CDeselectEntity{});
    // Cleared at once here, whereas SelectEntity(nullptr) would leave it until the end of the
    // frame.
    selectedEntity = nullptr;
    for (Drawer* drawer : {animToolbar.Get(), animCableSize.Get(), animDelete.Get()}) drawer->Close();
    tutorial.OnClose();
    modules = nullptr;
}

Level& BoardEditor::EditedLevel() const {
    return *modules->level->CurrentLevel();
}

const Grid& BoardEditor::Board() const {
    return *EditedLevel().grid;
}

// What the author puts on the board is part of the puzzle, so its player may not delete it.
void BoardEditor::OnSpawnedEntity(const NSpawnedEntity& msg) const {
    if (IsEditing()) msg.entity->Data().SetLocked(true);
}

void BoardEditor::OnSelectedEntity(const NSelectedEntity& msg) {
    if (!IsEditing()) return;
    // While something is lifted it has to stay the selected entity, so any other selection is
    // answered with a deselect command.
    _lifted ? Messenger::Dispatch(CDeselectEntity{}) : SelectEntity(msg.entity);
}

void BoardEditor::OnDeselectedEntity(const NDeselectedEntity&) {
    // SetLifted sends a deselect command itself. Without the check on `_lifted`, the notice that
    // follows would take the selection away from the entity just lifted.
    if (IsEditing() && !_lifted) SelectEntity(nullptr);
}

// Null deselects, but only at the end of the frame: until then `selectedEntity` keeps its old
// value. Cables can be selected, yet get no handles.
void BoardEditor::SelectEntity(IGameEntityBehaviour* entity) {
    ShowAdjuster(entity ? entity->As<ProducerBehaviour>() : nullptr);
    if (!entity || entity->Data().HasType(EntityType::CABLE)) {
        entityMovers->HideEntityMovers();
    } else {
        entityMovers->SetEntityMovers(entity->Data(), Board(), {});
    }
    if (!entity) {
        if (!deselectEntityRoutine.IsRunning()) deselectEntityRoutine = StartRoutine(DeselectAtEndOfFrame());
        return;
    }
    // A deselection still waiting from this frame would otherwise clear the new selection and
    // close the delete button.
    deselectEntityRoutine.Stop();
    selectedEntity = entity;
    animDelete->Open();
    preview->Describe(entity->Data());
}

// Going from one entity to another deselects first, and that must not make the delete button blink.
Routine BoardEditor::DeselectAtEndOfFrame() {
    co_await EndOfFrame();
    animDelete->Close();
    selectedEntity = nullptr;
}

void BoardEditor::ShowAdjuster(ProducerBehaviour* plant) const {
    powerAdjuster->Object().SetActive(plant != nullptr);
    powerAdjuster->SetProducer(plant);
    powerAdjuster->isOpen = plant != nullptr;
}

void BoardEditor::SetLifted(bool lifted) {
    _lifted = lifted;
    EditedLevel().tested = false;
    for (Drawer* drawer : {animToolbar.Get(), animCableSize.Get()}) lifted ? drawer->Close() : drawer->Open();
    // Names the lifted entity alone while it is lifted, and goes out with no entities when it is
    // put down.
    CLimitEntitySelect limit;
    if (lifted) limit.entities = {selectedEntity.Get()};
    Messenger::Dispatch(limit);
    // Sent last, when `_lifted` is already true, so that OnDeselectedEntity ignores the result.
    if (lifted) Messenger::Dispatch(CDeselectEntity{});
}

void BoardEditor::DragNew(EntityType type) {
    // The spawn is tested last, so that nothing is created when editing is off or another entity
    // is lifted. It also selects what it spawned, which the lines below rely on.
    if (!IsEditing() || _lifted || !SpawnEntity(type)) return;
    SetLifted(true);
    HoverOver(selectedEntity->Data().Coord());
    // Has to follow SetLifted, because OnBeginDrag returns unless something is lifted.
    OnBeginDrag();
}

bool BoardEditor::SpawnEntity(EntityType type) {
    IGameEntityBehaviour* spawned = modules->entities->Spawn(type);
    if (spawned) SelectEntity(spawned);
    return spawned != nullptr;
}

void BoardEditor::HoldTimeUpdate(float progress) const {
    // A negative progress means that there is no hold to show: 0.4 fills the image to 0.4, while
    // -1 empties it and hides the pin.
    const bool holds = progress >= 0 && !_lifted && selectedEntity;
    holdTimerImage->fillAmount = holds ? progress : 0;
    holds ? holdTimerCanvas->Show(selectedEntity->Object().Position() + axisUp) : holdTimerCanvas->Hide();
}

void BoardEditor::LiftSelected() {
    if (!IsEditing() || _lifted || !selectedEntity) return;
    SetLifted(true);
    std::erase(EditedLevel().stage, selectedEntity->SharedData());
    // Comes before HoverOver, which would otherwise find the entity's own cells occupied and
    // disable the drop button.
    modules->entities->RemoveFromBoard(selectedEntity);
    HoverOver(selectedEntity->Data().Coord());
    ShowCtxMenu();
    tutorial.OnLift();
}

void BoardEditor::OnBeginDrag() {
    if (!_lifted || isDragging) return;
    tutorial.OnBeginDrag();
    isDragging = true;
    contextMenu->Hide();
    modules->touchCamera->LockPaning();
}

// The ground's collider ends short of the outermost cells, so the finger is followed on the board's plane.
void BoardEditor::OnUpdate() {
    if (!isDragging) return;
    const Vec3 point =
        modules->touchCamera->GetIntersectionPoint(Camera::Main()->ScreenPointToRay(Input::PointerPosition()));
    MoveSelected(Board().SnapWorldSpaceToGrid(point.x, point.z));
}

void BoardEditor::OnEndDrag() {
    // Only a drag that was really under way brings the menu back. PutDown clears the flag, so a
    // drag that ends after a drop or a deletion does not reopen it.
    if (std::exchange(isDragging, false)) ShowCtxMenu();
}

void BoardEditor::MoveSelected(Vec3 position) {
    if (!_lifted) return;
    const Point cell = Board().ConvertWorldSpaceToReal(position.x, position.z);
    // Called each frame of a drag, so it acts only when the cell changes. A pointer beyond the
    // grid leaves the entity over its last cell.
    if (cell != selectedEntity->Data().Coord() && Board().PointWithinGrid(cell)) HoverOver(cell);
}

// Floats the lifted entity over a cell, and shows whether it could be dropped there.
void BoardEditor::HoverOver(Point cell) {
    EditedLevel().tested = false;
    // Comes first, because the handles, the markers and the drop check below work from the
    // entity's coordinate.
    modules->entities->SetPosition(selectedEntity, cell);
    SceneObject& object = selectedEntity->Object();
    object.SetPosition(object.Position() + liftOffset);
    entityMovers->SetEntityMovers(selectedEntity->Data(), Board(), liftOffset);
    contextMenu->MarkSize(selectedEntity->Data().SizeType());
    MarkOccupiedTiles() ? contextMenu->DisableDropBtn() : contextMenu->EnableDropBtn();
}

bool BoardEditor::MarkOccupiedTiles() const {
    modules->gridmanager->HideMarkers();
    // There is no early return at the first taken cell, as each cell of the footprint needs its
    // marker. An entity at (3, 4) with a tile (1, 0) marks the cell (4, 4).
    bool anyOccupied = false;
    for (const Point tile : selectedEntity->Data().Tiles()) {
        const Point cell = selectedEntity->Data().Coord() + tile;
        const bool occupied = Board().CoordIsOccupied(cell);
        modules->gridmanager->ShowMarker(Board().ConvertRealCoordToWorldSpace(cell), occupied);
        anyOccupied |= occupied;
    }
    return anyOccupied;
}

void BoardEditor::ShowCtxMenu() const {
    contextMenu->Show(GetCtxMenuConfig(selectedEntity->Data().Type()), selectedEntity->Object().Position() + axisUp);
}

void BoardEditor::RotateSelected() {
    if (!_lifted) return;
    IGameEntityDefinition& record = selectedEntity->Data();
    const int rotation = GetCtxMenuConfig(record.Type()).NextRotation(record.Rotation());
    // The footprint turns along with the model, from the old rotation to the new one. The yaw and
    // the hover check below read the record, so they must come after this.
    record.SetRotation(Points::Rotate(record.Tiles(), record.Rotation(), rotation));
    selectedEntity->Object().SetLocalEulerAngles({0, Direction::Yaw(record.Rotation()), 0});
    HoverOver(record.Coord());
}

void BoardEditor::SetSizeSelected(EntityType size) {
    if (!_lifted || size == selectedEntity->Data().SizeType()) return;
    // SpawnEntity moves the selection to the new entity, so the old one is noted first. If the
    // spawn fails, the old one stays selected and lifted.
    IGameEntityBehaviour* replaced = selectedEntity;
    if (!SpawnEntity(EntityTypeHelper::SetSizeType(replaced->Data().Type(), size))) return;
    modules->entities->Despawn(replaced);
    HoverOver(replaced->Data().Coord());
}

void BoardEditor::DropSelected() {
    // The cells are checked again here, so the rule does not depend on the state of the drop
    // button.
    if (!_lifted || MarkOccupiedTiles()) return;
    IGameEntityBehaviour* dropped = selectedEntity;
    // Must come before CSelectEntity is sent: with `_lifted` still true, OnSelectedEntity would
    // answer the selection with a deselection.
    PutDown();
    modules->entities->PlaceOnBoard(dropped);
    EditedLevel().stage.push_back(dropped->SharedData());
    modules->entities->AutoTile();
    Messenger::Dispatch(CSelectEntity{.entity = dropped});
    OnBoardChanged();
    tutorial.OnDrop(dropped->Data().Coord());
}

void BoardEditor::DeleteSelected() {
    if (!IsEditing() || !selectedEntity) return;
    // Takes hold of the entity before the selection is given up. This serves a lifted entity as
    // well as one that stands on the board.
    const CDeleteEntity command{.entity = selectedEntity};
    PutDown();
    SelectEntity(nullptr);
    Messenger::Dispatch(command);
    OnBoardChanged();
}

// The common end of a drop and a deletion. SetLifted(false) also marks the level as untested, even
// when the deleted entity was never lifted.
void BoardEditor::PutDown() {
    isDragging = false;
    SetLifted(false);
    contextMenu->Hide();
    modules->gridmanager->HideMarkers();
}

}  // namespace Corvane
