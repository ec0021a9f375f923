#pragma once

#include "entities/SelectionOutline.h"
#include "framework/Messenger.h"
#include "messages/EntityMessages.h"
#include "messages/InputMessages.h"
#include "messages/LevelMessages.h"

namespace Corvane::Managers {

// Keeps the one selected entity. It turns taps on the world into selection commands, carries those out, announces the
// result and outlines what is selected.
class EntitySelector : public Listener {
public:
    using AllowList = std::optional<std::vector<IGameEntityBehaviour*>>;

    explicit EntitySelector(SceneObject& root);

    static IGameEntityBehaviour* CurrentlySelected();
    static void SetCurrentlySelected(IGameEntityBehaviour* entity);

    // With a list set, only its entities can be selected.
    static const AllowList& LimitSelectionTo();
    static void SetLimitSelectionTo(AllowList entities);

    // Clears the selection unless it is `entity`.
    static void DeselectEntity(const IGameEntityBehaviour* entity);

    // The weight of a unit step in a mask of sides: up 1, right 2, down 4, left 8. Anything else gives -1.
    static int GetSignature(int x, int y);

private:
    void OnPointerClick(const NPointerClick& msg);
    void OnSelectEntity(const CSelectEntity& msg);
    void OnSelectedEntity(const NSelectedEntity& msg);
    void OnDeselectedEntity(const NDeselectedEntity& msg);
    void OnDeselectEntity(const CDeselectEntity& msg);
    void OnLevelLoading(const NLevelLoading& msg);
    void OnLevelUnloading(const NLevelUnloading& msg);
    void OnLimitSelect(const CLimitEntitySelect& msg);

    SelectionOutline outline;
    std::shared_ptr<const Grid> grid;
};

}  // namespace Corvane::Managers
