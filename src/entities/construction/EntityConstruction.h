#pragma once

#include "entities/construction/EditButtons.h"
#include "framework/Messenger.h"
#include "messages/EntityMessages.h"
#include "messages/LevelMessages.h"
#include "messages/StartupMessages.h"

namespace Corvane::Managers {

// How the player builds the grid. Around the selected entity it lays buttons that add a tower or connect to a
// neighbour, and it carries out what they ask for, as well as deletions.
class EntityConstruction : public Listener {
public:
    explicit EntityConstruction(SceneObject& parent);

    // What add buttons build: a tower size, or TRANSFORMER.
    static EntityType EntitySize();
    static void SetEntitySize(EntityType size);

    // The entities that carry a connect button, and so hide their icon.
    static const std::vector<IGameEntityBehaviour*>& HasConnectedIcon();

    // Lays the edit buttons around an entity.
    void SelectEntity(ICircuitEntityBehaviour& selected);
    void Delete(IGameEntityBehaviour* delEntity);

    // Turns the tower on a cell to suit a mask of its linked sides.
    void AutoTile(Point entityCoord, int meshIndex);
    static void SetMeshAndRotation(ICircuitEntityBehaviour* entity, int meshIndex);

    // Whether one more of the build kind is in stock.
    static bool CanAfford();
    static void UpdateCurrency(int amount, GenericStatus status, EntityType entityType);

    // The current level's grid, or none.
    Grid* GetGrid() const;
    const EditButtons& Buttons() const { return editButtons; }
    void Dispose() {}

private:
    void OnSelectedEntity(const NSelectedEntity& msg);
    void OnDeselectedEntity(const NDeselectedEntity& msg);
    void OnLevelLoaded(const NLevelLoading& msg);
    void OnLevelUnloading(const NLevelUnloading& msg);
    void OnConnectCable(const CConnectCable& msg);
    void OnSetEntitySize(const CSetEntityBuildSize& msg);
    void OnDeleteEntity(const CDeleteEntity& msg);
    void OnAddEntity(const CAddEntity& msg);
    void OnSetupComplete(const NSetupComplete& msg);

    // Lets the finger and the eye through the icons that float over a cell, but for that one entity's.
    void FadeIconsInFrontOf(Point cell, const IGameEntityBehaviour* keep = nullptr) const;
    void OfferAdd(ICircuitEntityBehaviour& selected, Point cell);
    void OfferConnect(ICircuitEntityBehaviour& selected, ICircuitEntityBehaviour& neighbour);
    void HideButtons();

    void Connect(ICircuitEntityBehaviour& selected, Point cell);
    void Build(ICircuitEntityBehaviour& selected, Point cell);
    static void Link(ICircuitEntityBehaviour& a, ICircuitEntityBehaviour& b);

    ModuleRefs* modules = nullptr;
    EditButtons editButtons;
    IGameEntityBehaviour* entity = nullptr;   // What the last add command built.
    Ref<ICircuitEntityBehaviour> surrounded;  // What the buttons lie around.
};

}  // namespace Corvane::Managers
