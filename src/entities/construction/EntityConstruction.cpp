/*
 * Ties the selection to building. A selection message leads to SelectEntity, which lays add or
 * connect buttons on the unlinked sides, and a tap on one comes back as CConnectCable and ends in
 * Connect or Build. Build sends CAddEntity, which OnAddEntity in this same class handles, leaving
 * its result in entity; this relies on Dispatch returning after the handlers have run.
 * NSetupComplete has to arrive before any step that uses modules. Build size and hidden icons are
 * kept per run, outside the instance, so that static functions can reach them.
 */
#include "entities/construction/EntityConstruction.h"

#include "engine/scene/PerRun.h"
#include "entities/EntityManager.h"
#include "entities/behaviours/CableBehaviour.h"
#include "entities/construction/BuildRules.h"
#include "entities/construction/IconsOverCells.h"
#include "level/Currency.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "messages/GameFlags.h"
#include "messages/ModuleRefs.h"
#include "simulation/ConnectionManager.h"
#include "simulation/Direction.h"
#include "simulation/Grid.h"

namespace Corvane::Managers {

namespace {

struct BuildState {
    EntityType entitySize = EntityType::SMALL;
    // These pointers do not own their entities. HideButtons empties the list together with the
    // buttons.
    std::vector<IGameEntityBehaviour*> hasConnectedIcon;
};

// A tower's yaw for each mask of linked sides (up 1, right 2, down 4, left 8): along a line, across a corner.
constexpr std::array<float, 16> meshRotationIndex = {0, 180, 270, -45, 0, 0, 45, 0, 90, 45, 90, 0, -45, 0, 0, 0};

constexpr float fadedIconAlpha = 0.3f;

CurrencyType StockKindOf(EntityType type) {
    return CurrencyTypeExtensions::SetSameSizeAs(type);
}

bool InStock(EntityType type) {
    return Messenger::Ask(QCurrencyAvailable{.type = StockKindOf(type)}).amount > 0;
}

bool IsBroken(const IGameEntityBehaviour& entity) {
    return entity.Data().HasTag(EntityTags::BROKEN);
}

void RestoreIcons() {
    Messenger::Dispatch(CSetNotificationIconAlpha{.updateAll = true, .reset = true, .alpha = 1});
}

}  // namespace

EntityConstruction::EntityConstruction(SceneObject& parent) : editButtons(parent) {
    Messenger::AddListener(this, &EntityConstruction::OnSelectedEntity);
    Messenger::AddListener(this, &EntityConstruction::OnDeselectedEntity);
    Messenger::AddListener(this, &EntityConstruction::OnLevelLoaded);
    Messenger::AddListener(this, &EntityConstruction::OnLevelUnloading);
    Messenger::AddListener(this, &EntityConstruction::OnConnectCable);
    Messenger::AddListener(this, &EntityConstruction::OnSetEntitySize);
    Messenger::AddListener(this, &EntityConstruction::OnDeleteEntity);
    Messenger::AddListener(this, &EntityConstruction::OnAddEntity);
    Messenger::AddListener(this, &EntityConstruction::OnSetupComplete);
}

EntityType EntityConstruction::EntitySize() {
    return PerRun<BuildState>().entitySize;
}

void EntityConstruction::SetEntitySize(EntityType size) {
    PerRun<BuildState>().entitySize = size;
}

const std::vector<IGameEntityBehaviour*>& EntityConstruction::HasConnectedIcon() {
    return PerRun<BuildState>().hasConnectedIcon;
}

bool EntityConstruction::CanAfford() {
    return InStock(EntitySize());
}

void EntityConstruction::UpdateCurrency(int amount, GenericStatus status, EntityType entityType) {
    Messenger::Dispatch(CUpdateCurrency{.mode = status, .type = StockKindOf(entityType), .amount = amount});
}

Grid* EntityConstruction::GetGrid() const {
    const Level* level = modules->level->CurrentLevel();
    // There is no grid between levels, so callers have to allow for null.
    return level ? level->grid.get() : nullptr;
}

void EntityConstruction::OnSetupComplete(const NSetupComplete& msg) {
    modules = msg.modules;
}

void EntityConstruction::OnLevelLoaded(const NLevelLoading& msg) {
    editButtons.Prepare(*msg.level->grid);
    editButtons.HideAll();
}

void EntityConstruction::OnLevelUnloading(const NLevelUnloading&) {
    // The buttons, surrounded and the icon list all refer to entities of the level that is going
    // away, so they are dropped here.
    HideButtons();
}

void EntityConstruction::OnSetEntitySize(const CSetEntityBuildSize& msg) {
    SetEntitySize(msg.size);
    // The add buttons say whether the new size can be built there.
    if (surrounded) SelectEntity(*surrounded);
}

void EntityConstruction::OnSelectedEntity(const NSelectedEntity& msg) {
    const IGameEntityDefinition& record = msg.entity->Data();
    // Selecting a tower makes its size the build size, provided that one is in stock. This comes
    // before SelectEntity, so the new add buttons are judged by that size.
    if (record.HasType(EntityType::CABLE) && InStock(record.Type())) {
        Messenger::Dispatch(CSetEntityBuildSize{.size = record.SizeType()});
    }
    if (auto* wired = msg.entity->As<ICircuitEntityBehaviour>()) SelectEntity(*wired);
}

void EntityConstruction::OnDeselectedEntity(const NDeselectedEntity&) {
    HideButtons();
    RestoreIcons();
}

void EntityConstruction::HideButtons() {
    surrounded = nullptr;
    PerRun<BuildState>().hasConnectedIcon.clear();
    editButtons.HideAll();
}

void EntityConstruction::SelectEntity(ICircuitEntityBehaviour& selected) {
    HideButtons();
    surrounded = &selected;
    // Icons faded for the previous selection come back first; otherwise they would stay faded
    // although nothing lies under them now.
    RestoreIcons();
    FadeIconsInFrontOf(selected.Data().Coord(), &selected);
    const Grid* grid = GetGrid();
    // An entity that is broken or has no free link still becomes the surrounded one and fades the
    // icons in front of it, but gets no buttons.
    if (!grid || IsBroken(selected) || !BuildRules::HasFreeLink(selected)) return;
    for (int side = 0; side < Direction::count; ++side) {
        const Point cell = selected.Data().Coord() + Direction::Step(side);
        // The index is negative when the selected entity has no link towards that side.
        const bool isLinked = ConnectionManager::GetConnectionIndex(&selected, Direction::Step(side)) >= 0;
        if (isLinked || !grid->PointWithinGrid(cell)) continue;
        if (auto* neighbour = modules->entities->GetEntityAt<ICircuitEntityBehaviour>(cell)) {
            OfferConnect(selected, *neighbour);
        } else if (grid->CoordIsFree(cell)) {
            OfferAdd(selected, cell);
        }
    }
}

void EntityConstruction::FadeIconsInFrontOf(Point cell, const IGameEntityBehaviour* keep) const {
    const Grid* grid = GetGrid();
    if (!grid) return;
    for (IGameEntityBehaviour* entity : modules->entities->Placed()) {
        if (entity != keep && IconFloatsOver(*entity, cell, *grid))
            Messenger::Dispatch(CSetNotificationIconAlpha{.entity = entity, .alpha = fadedIconAlpha});
    }
}

void EntityConstruction::OfferAdd(ICircuitEntityBehaviour& selected, Point cell) {
    // The button appears even when building is impossible, with another face. A transformer
    // selected while the build kind is TRANSFORMER, for example, shows "CableEmpty". Build repeats
    // both tests when the tap comes.
    const bool possible = BuildRules::ValidBuildTypes(selected.Data().Type(), EntitySize()) && CanAfford();
    // The grid is not checked here or in OfferConnect, because SelectEntity calls them after it
    // has found one.
    editButtons.ShowCableConnectButton(cell, GenericStatus::ADD, possible ? "CableAdd" : "CableEmpty", selected,
                                       *GetGrid());
    // No entity is kept out this time, so even the selected entity's icon fades if it floats over
    // this cell.
    FadeIconsInFrontOf(cell);
}

void EntityConstruction::OfferConnect(ICircuitEntityBehaviour& selected, ICircuitEntityBehaviour& neighbour) {
    if (IsBroken(neighbour) || !BuildRules::HasFreeLink(neighbour)) return;
    if (BuildRules::WouldCloseRing(selected, neighbour)) return;
    // The neighbour's icon gives way to the button on its cell, also when that button is the
    // disabled one.
    Messenger::Dispatch(CSetNotificationIconAlpha{.entity = &neighbour, .alpha = 0});
    PerRun<BuildState>().hasConnectedIcon.push_back(&neighbour);

    const auto show = [&](GenericStatus mode, std::string_view face) {
        editButtons.ShowCableConnectButton(neighbour.Data().Coord(), mode, face, selected, *GetGrid());
    };
    if (BuildRules::AreTowersOfDifferentSizes(selected.Data().Type(), neighbour.Data().Type())) {
        // The mode is still CONNECT, so a tap does arrive, and Connect turns it down by the same
        // size test.
        show(GenericStatus::CONNECT, "CableConnectDisabled");
    } else {
        show(GenericStatus::CONNECT, "CableConnect");
        show(GenericStatus::CUSTOM, "CableConnectGlow");
    }
}

void EntityConstruction::OnConnectCable(const CConnectCable& msg) {
    if (!msg.entity || IsBroken(*msg.entity)) return;
    if (msg.mode == GenericStatus::CONNECT) Connect(*msg.entity, msg.coord);
    if (msg.mode == GenericStatus::ADD) Build(*msg.entity, msg.coord);
}

void EntityConstruction::Connect(ICircuitEntityBehaviour& selected, Point cell) {
    // The button holds a cell and not the neighbour, so the entity is looked up afresh at the tap
    // and may be gone.
    auto* neighbour = modules->entities->GetEntityAt<ICircuitEntityBehaviour>(cell);
    if (!neighbour || IsBroken(*neighbour)) return;
    if (BuildRules::AreTowersOfDifferentSizes(selected.Data().Type(), neighbour->Data().Type())) return;
    Link(selected, *neighbour);
    modules->entities->AutoTile();
    Messenger::Dispatch(CDeselectEntity{});
    Messenger::Dispatch(CConnectEntity{.entity = &selected});
}

void EntityConstruction::Build(ICircuitEntityBehaviour& selected, Point cell) {
    const EntityType kind = EntitySize();
    // The stock is tested before the build rules, so an empty stock is reported even where the
    // kind would not fit.
    if (!CanAfford()) {
        Messenger::Dispatch(NNotEnoughCurrency{.type = StockKindOf(kind), .entityType = kind});
        return;
    }
    if (!BuildRules::ValidBuildTypes(selected.Data().Type(), kind)) return;
    Messenger::Dispatch(CAddEntity{.type = BuildRules::TypeToBuild(kind), .coord = cell, .neighbour = &selected});
    // OnAddEntity has set entity by now. Null means that nothing was built, so nothing is spent
    // and the selection stays.
    if (!entity) return;
    if (!GameFlags::InEditor()) UpdateCurrency(1, GenericStatus::SPEND, kind);
    // The new entity becomes the selected one, so a line can be continued tap by tap.
    Messenger::Dispatch(CSelectEntity{.entity = entity});
}

// Two entities on one cell would share a point of the circuit, and the first to go would free the cell of the other.
void EntityConstruction::OnAddEntity(const CAddEntity& msg) {
    EntityManager& entities = *modules->entities;
    const Grid* grid = GetGrid();
    // A failed add overwrites the result of the previous one with null, or Build would charge for
    // that older entity again.
    entity = grid && grid->CoordIsFree(msg.coord) ? entities.Spawn(msg.type) : nullptr;
    if (!entity) return;
    // The position has to be set before Link, which reads the coordinates of both entities.
    entities.SetPosition(entity, msg.coord);
    if (auto* wired = entity->As<ICircuitEntityBehaviour>(); wired && msg.neighbour) Link(*wired, *msg.neighbour);
    modules->level->CurrentLevel()->stage.push_back(entity->SharedData());
    entities.AutoTile();
    entities.PlaceOnBoard(entity);
}

void EntityConstruction::Link(ICircuitEntityBehaviour& a, ICircuitEntityBehaviour& b) {
    // The link is entered on both entities, since walks such as WouldCloseRing read the
    // connections of whichever entity they stand on.
    ConnectionManager::AddRelativeCoord(&a, b.Data().Coord());
    ConnectionManager::AddRelativeCoord(&b, a.Data().Coord());
}

void EntityConstruction::OnDeleteEntity(const CDeleteEntity& msg) {
    Delete(msg.entity);
}

void EntityConstruction::Delete(IGameEntityBehaviour* delEntity) {
    if (!delEntity) return;
    Messenger::Dispatch(CDeselectEntity{});
    const auto* wired = delEntity->As<ICircuitEntityBehaviour>();
    // The successor is found while the links still exist, before Despawn. It is selected last,
    // once the deletion has been announced.
    ICircuitEntityBehaviour* next = wired ? BuildRules::GetNextEntity(*wired) : nullptr;
    std::erase(modules->level->CurrentLevel()->stage, delEntity->SharedData());
    modules->entities->Despawn(delEntity);
    Messenger::Dispatch(NDeletedEntity{.entity = delEntity});
    if (next) Messenger::Dispatch(CSelectEntity{.entity = next});
}

void EntityConstruction::AutoTile(Point entityCoord, int meshIndex) {
    SetMeshAndRotation(modules->entities->GetEntityAt<CableBehaviour>(entityCoord), meshIndex);
}

void EntityConstruction::SetMeshAndRotation(ICircuitEntityBehaviour* entity, int meshIndex) {
    if (!entity) return;
    const auto mask = static_cast<std::size_t>(meshIndex);
    // Mask 10 is right 2 plus left 8 and gives a yaw of 90; mask 3 is up 1 plus right 2 and gives
    // -45. A mask of 16 or more gives 0, and so does a negative index, which the cast turns into a
    // huge number.
    entity->Object().SetLocalEulerAngles({0, mask < meshRotationIndex.size() ? meshRotationIndex[mask] : 0, 0});
    if (auto* tower = entity->As<CableBehaviour>()) {
        // The flag is set before the message goes out, so that listeners already find the tower
        // ready.
        tower->isReady = true;
        Messenger::Dispatch(NCableReady{.cable = tower});
    }
}

}  // namespace Corvane::Managers
