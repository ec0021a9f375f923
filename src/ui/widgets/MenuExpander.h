#pragma once

#include "engine/canvas/EventHandlers.h"

namespace Wobb::GUI {

// A strip that slides open and shut, and shuts by itself some time after the pointer has left it.
class MenuExpander : public Engine::Component, public Engine::PointerEnterHandler, public Engine::PointerExitHandler {
public:
    enum class MenuDirection { Horizontal, Verical };

    void Open() { Switch(true); }
    void Close() { Switch(false); }
    // Leaves the two buttons as they are.
    void SetState(bool open);

    void OnPointerEnter(Engine::PointerEventData& /*data*/) override { pendingClose.Stop(); }
    void OnPointerExit(Engine::PointerEventData& data) override;

    bool expand = false;  // The state it is heading for.
    float ExitCloseDelay = 0;
    float openTime = 1;
    MenuDirection direction = MenuDirection::Horizontal;
    float closedValue = 0;
    float openedValue = 0;
    float lastTime = 0;  // The strip goes by frame time, not by this.
    Engine::Ref<Engine::Button> OpenButton;
    Engine::Ref<Engine::Button> CloseButton;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Switch(bool open);
    Engine::Routine CloseLater();

    bool expanded = false;
    float t = 0;  // 0 shut, 1 open.
    Engine::RoutineHandle pendingClose;
};

}  // namespace Wobb::GUI
