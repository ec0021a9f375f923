#pragma once

#include "engine/scene/Component.h"
#include "framework/DeviceTable.h"
#include "framework/Messenger.h"
#include "messages/UIMessages.h"

namespace Corvane::Managers {

// Runs as many of the main camera's effects as the device can afford, and none while a menu covers the board.
class VFXManager : public Listener {
public:
    VFXManager();

    void EnableVFX(bool enable);

private:
    void OnEnterPanel(const NEnterPanel& msg);

    Ref<Component> antialias;
    Ref<Component> colorCorr;
    Ref<Component> bloom;
    DeviceInfo deviceInfo;
};

}  // namespace Corvane::Managers
