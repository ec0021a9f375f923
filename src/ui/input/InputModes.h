#pragma once

#include "engine/canvas/EventHandlers.h"
#include "engine/physics/BoxCollider.h"
#include "messages/GameFlags.h"
#include "ui/input/InputMode.h"

#include <memory>
#include <vector>

namespace Corvane {

// Hears every touch that the interface did not take, and passes it down a stack of input modes until one stops it.
class InputModes : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler,
                   public PointerExitHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public DropHandler,
                   public ScrollHandler {
public:
    // Builds the object "Input", with the event system and its pointer modules.
    static InputModes* Create(SceneObject* parent, TouchCamera* touchCamera);
    static InputModes* Instance();
    // True while the touch that is ending has moved the camera, and so is no tap.
    static bool IgnoreClick() { return GameFlags::IgnoreClick(); }

    void Init(Camera& camera, TouchCamera* touchCamera);
    // Puts the inactive mode with that context on top of the stack.
    void Add(GameContext context);
    const RaycastHit& CurrentRaycastHit() const;

    void OnPointerDown(PointerEventData& data) override { Route(&InputMode::OnPointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Route(&InputMode::OnPointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Route(&InputMode::OnPointerClick, data); }
    void OnPointerExit(PointerEventData& data) override { Route(&InputMode::OnPointerExit, data); }
    void OnBeginDrag(PointerEventData& data) override { Route(&InputMode::OnBeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Route(&InputMode::OnDrag, data); }
    void OnEndDrag(PointerEventData& data) override { Route(&InputMode::OnEndDrag, data); }
    void OnDrop(PointerEventData& data) override { Route(&InputMode::OnDrop, data); }
    void OnScroll(PointerEventData& data) override { Route(&InputMode::OnScroll, data); }

private:
    void OnCreate() override;
    void Route(bool (InputMode::*handler)(const PointerEventData&), const PointerEventData& data);

    WorldRaycaster* raycaster = nullptr;
    std::vector<std::unique_ptr<InputMode>> modes;
    std::vector<std::unique_ptr<InputMode>> activeModes;  // The last one is on top.
};

}  // namespace Corvane
