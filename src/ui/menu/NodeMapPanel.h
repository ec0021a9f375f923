#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/render/Forward.h"
#include "messages/GameFlags.h"
#include "messages/UIMessages.h"
#include "ui/UIPanel.h"

namespace Corvane {

class SplashPanel;
namespace InputSystem {
class PointerHandler;
}

// Stands for the level map among the panels: it shows the map while the menu is current and passes touches on to it.
class NodeMapPanel : public UIPanel {
public:
    static NodeMapPanel* instance();
    // True once the splash is over.
    static bool DidLoadMenu();
    // Whether the next entry into the menu goes on to the community screen.
    static bool& ComunityDirect() { return GameFlags::ComunityDirect(); }

    Ref<SplashPanel> splashPanel;
    Ref<PointerHandler> pointerHandler;
    // For a scene that shows the map inside a frame. Ours draws it straight to the screen.
    Ref<RectTransform> content;
    TexturePtr renderTexture;

private:
    void OnCreate() override;
    void OnNodeMapLoaded(const NNodeMapLoaded& msg);
    void OnEnterPanel(const NEnterPanel& msg);
    void OnExitPanel(const NExitPanel& msg);

    Ref<NodeMap> nodeMap;
};

}  // namespace Corvane
