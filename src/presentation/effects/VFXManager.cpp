/*
 * Looks up three effects on the main camera once, when constructed, and switches them as panels
 * open, by the kind of panel and the device's level.
 */
#include "presentation/effects/VFXManager.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"

namespace Corvane::Managers {

VFXManager::VFXManager() : deviceInfo(DeviceTable::Instance()->GetInfo()) {
    // With no main camera the references stay unset, and `EnableVFX` passes over them.
    if (const Camera* camera = Camera::Main()) {
        antialias = camera->GetComponent<Antialiasing>();
        colorCorr = camera->GetComponent<ColorCorrectionCurves>();
        bloom = camera->GetComponent<Bloom>();
    }
    Messenger::AddListener(this, &VFXManager::OnEnterPanel);
}

void VFXManager::EnableVFX(bool enable) {
    // Level 0 runs no effect, level 1 colour correction alone, level 2 and up all three.
    if (colorCorr) colorCorr->SetEnabled(enable && deviceInfo.level > 0);
    if (bloom) bloom->SetEnabled(enable && deviceInfo.level > 1);
    if (antialias) antialias->SetEnabled(enable && deviceInfo.level > 1);
}

void VFXManager::OnEnterPanel(const NEnterPanel& msg) {
    using enum UIPanelType;
    EnableVFX(msg.type != TUTORIAL && msg.type != MENU && msg.type != MENU_PAUSE && msg.type != GAME_OVER);
}

}  // namespace Corvane::Managers
