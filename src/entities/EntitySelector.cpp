/*
 * Selection runs as a chain of messages: a click dispatches a select or deselect command, the
 * command handler updates the selection, and the resulting notice draws or removes the outline.
 * Other code can enter the chain by sending the commands. The selected entity and the allow list
 * sit in one per-run record that the static methods share, while the grid comes from the loading
 * level.
 */
#include "entities/EntitySelector.h"

#include "engine/scene/PerRun.h"
#include "entities/behaviours/IGameEntityBehaviour.h"
#include "framework/Layers.h"
#include "level/Level.h"
#include "simulation/Direction.h"

#include <algorithm>

namespace Corvane::Managers {

namespace {

struct Selection {
    Ref<IGameEntityBehaviour> entity;
    EntitySelector::AllowList limit;
};

// No list allows everything, while an empty list allows nothing.
bool IsAllowed(const IGameEntityBehaviour* entity) {
    const auto& limit = EntitySelector::LimitSelectionTo();
    return !limit || std::ranges::find(*limit, entity) != limit->end();
}

}  // namespace

EntitySelector::EntitySelector(SceneObject& root) : outline(root) {
    SetCurrentlySelected(nullptr);
    Messenger::AddListener(this, &EntitySelector::OnPointerClick);
    Messenger::AddListener(this, &EntitySelector::OnSelectEntity);
    Messenger::AddListener(this, &EntitySelector::OnSelectedEntity);
    Messenger::AddListener(this, &EntitySelector::OnDeselectedEntity);
    Messenger::AddListener(this, &EntitySelector::OnDeselectEntity);
    Messenger::AddListener(this, &EntitySelector::OnLevelLoading);
    Messenger::AddListener(this, &EntitySelector::OnLevelUnloading);
    Messenger::AddListener(this, &EntitySelector::OnLimitSelect);
}

IGameEntityBehaviour* EntitySelector::CurrentlySelected() {
    return PerRun<Selection>().entity;
}

void EntitySelector::SetCurrentlySelected(IGameEntityBehaviour* entity) {
    PerRun<Selection>().entity = entity;
}

const EntitySelector::AllowList& EntitySelector::LimitSelectionTo() {
    return PerRun<Selection>().limit;
}

void EntitySelector::SetLimitSelectionTo(AllowList entities) {
    Messenger::Dispatch(CLimitEntitySelect{.entities = std::move(entities)});
}

void EntitySelector::DeselectEntity(const IGameEntityBehaviour* entity) {
    if (CurrentlySelected() && CurrentlySelected() != entity) Messenger::Dispatch(CDeselectEntity{});
}

int EntitySelector::GetSignature(int x, int y) {
    const Point step(x, y);
    const int side = Direction::Of(step);
    // Comparing with the side's own unit step rejects every other length: (1, 0) gives 1 << 1 = 2,
    // (2, 0) gives -1.
    return Direction::Step(side) == step ? 1 << side : -1;
}

void EntitySelector::OnPointerClick(const NPointerClick& msg) {
    // A click on an object that is neither ground nor an entity changes nothing.
    if (!msg.sceneObject || msg.sceneObject->layer == Layers::Ground) {
        DeselectEntity(msg.entity);
    } else if (msg.entity) {
        Messenger::Dispatch(CSelectEntity{.entity = msg.entity, .byUser = true});
    }
}

void EntitySelector::OnSelectEntity(const CSelectEntity& msg) {
    // Comes first so that the old outline is gone before the new one is drawn. It also means that
    // a refused entity still clears the previous selection.
    DeselectEntity(msg.entity);
    if (!msg.entity || !IsAllowed(msg.entity)) return;
    SetCurrentlySelected(msg.entity);
    Messenger::Dispatch(NSelectedEntity{.type = msg.entity->Data().BaseType(), .entity = msg.entity});
}

void EntitySelector::OnDeselectEntity(const CDeselectEntity&) {
    // Kept before clearing, since listeners run with nothing selected any more and learn the old
    // entity from the message.
    IGameEntityBehaviour* deselected = CurrentlySelected();
    SetCurrentlySelected(nullptr);
    Messenger::Dispatch(NDeselectedEntity{.entity = deselected});
}

void EntitySelector::OnSelectedEntity(const NSelectedEntity& msg) {
    if (msg.entity && grid) outline.Show(msg.entity->Data(), *grid);
}

void EntitySelector::OnDeselectedEntity(const NDeselectedEntity&) {
    outline.DespawnSelBoxes();
}

void EntitySelector::OnLevelLoading(const NLevelLoading& msg) {
    // Drops the selection and the limit together, without an NDeselectedEntity.
    PerRun<Selection>() = {};
    grid = msg.level->grid;
}

void EntitySelector::OnLevelUnloading(const NLevelUnloading&) {
    outline.DespawnSelBoxes();
}

void EntitySelector::OnLimitSelect(const CLimitEntitySelect& msg) {
    PerRun<Selection>().limit = msg.entities;
}

}  // namespace Corvane::Managers
