#pragma once

#include "editor/EditorTutorial.h"
#include "editor/EntityMovers.h"
#include "editor/widgets/ContextMenuController.h"
#include "editor/widgets/Drawer.h"
#include "messages/EntityMessages.h"

#include <optional>

namespace Corvane {

class EntityPreview;
class PowerAdjuster;

// The editor's hands: it selects one entity at a time, and spawns, lifts, moves, turns, resizes, drops and deletes it.
// A lifted entity is neither on the board nor in the level. Between End and Begin nothing here has any effect.
class BoardEditor : public Component {
public:
    static constexpr Vec3 liftOffset{0, 0.2f, 0};

    void Begin(ModuleRefs& registry);
    // Discards what is lifted, and clears the selection.
    void End();

    // Spawns an entity, lifted, and lets it follow the finger.
    void DragNew(EntityType type);
    void SelectEntity(IGameEntityBehaviour* entity);
    void LiftSelected();
    void OnBeginDrag();
    void MoveSelected(Vec3 position);
    void OnEndDrag();
    void RotateSelected();
    void SetSizeSelected(EntityType size);
    // Refused while a cell under the entity is taken.
    void DropSelected();
    void DeleteSelected();

    IGameEntityBehaviour* Selected() const { return selectedEntity; }
    bool Lifted() const { return _lifted; }

    Ref<ContextMenuController> contextMenu;
    Ref<WorldPin> holdTimerCanvas;
    Ref<Image> holdTimerImage;
    Ref<Drawer> animToolbar;
    Ref<Drawer> animCableSize;
    Ref<Drawer> animDelete;
    Ref<EntityPreview> preview;
    Ref<PowerAdjuster> powerAdjuster;

    EditorTutorial tutorial;
    // Raised after each drop and each deletion.
    Event<> OnBoardChanged;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnSelectedEntity(const NSelectedEntity& msg);
    void OnDeselectedEntity(const NDeselectedEntity& msg);
    void OnSpawnedEntity(const NSpawnedEntity& msg) const;

    bool IsEditing() const { return modules != nullptr; }
    Level& EditedLevel() const;
    const Grid& Board() const;
    Routine DeselectAtEndOfFrame();
    void ShowAdjuster(ProducerBehaviour* plant) const;
    void SetLifted(bool lifted);
    void PutDown();
    bool SpawnEntity(EntityType type);
    void HoverOver(Point cell);
    bool MarkOccupiedTiles() const;
    void ShowCtxMenu() const;
    void HoldTimeUpdate(float progress) const;

    ModuleRefs* modules = nullptr;
    std::optional<EntityMovers> entityMovers;
    Ref<IGameEntityBehaviour> selectedEntity;
    RoutineHandle deselectEntityRoutine;
    bool _lifted = false;
    bool isDragging = false;
};

}  // namespace Corvane
