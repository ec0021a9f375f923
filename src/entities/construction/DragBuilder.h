#pragma once

#include "engine/scene/Owner.h"
#include "messages/InputMessages.h"

#include <optional>
#include <vector>

namespace Corvane::Managers {

// Building with a key held down: a press creates, picks up or deletes an entity, and what is held follows the pointer
// until the release. It is free of charge and links to every neighbour, so the game itself binds no key to it.
class DragBuilder : public Owner {
public:
    explicit DragBuilder(ModuleRefs& modules) : modules(modules) {}

    // `cell` is the one under the pointer.
    void OnPointerDown(const NPointerDownBuild& msg, Point cell);
    void MoveTo(Point cell);
    void OnPointerUp();

    bool Moving() const { return entity != nullptr; }
    // Whether the held entity may go to that cell.
    bool VerifyCoord(Point cell) const;

private:
    void Create(EntityType type, Point cell);
    void PickUp(IGameEntityBehaviour& picked);
    void Place(IGameEntityBehaviour& placed, Point cell) const;
    void FollowPointer();
    void SetHeld(bool held) const;
    std::vector<ICircuitEntityBehaviour*> NeighboursOf(Point cell) const;

    ModuleRefs& modules;
    Ref<IGameEntityBehaviour> entity;
};

}  // namespace Corvane::Managers
