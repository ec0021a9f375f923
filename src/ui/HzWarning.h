#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "messages/Forward.h"
#include "messages/ModuleRefs.h"

namespace Corvane {

// The warning of a frequency lamp: it flashes while the frequency is out of balance, the faster the further out, and
// an arrow says which way the output has to go. It runs on game time, so it holds still in a pause.
class HzWarning {
public:
    static constexpr float flashOnTime = 0.1f;
    static constexpr float minFlashOffTime = 0.1f;
    static constexpr float maxFlashOffTime = 1;

    void SetHz(float newHz);
    // Shows the arrow, upright for too little power and upside down for too much. False when it is hidden instead.
    bool Point(SceneObject& arrow) const;

    // Once a frame: the lamp's colour. That of a plant which is not running is black, and stops flashing until the next
    // frequency is set. `source` is the object that each flash is announced for.
    Color UpdateLamp(bool running, const ModuleRefs& modules, SceneObject* source);
    bool IsLit() const { return lit; }

private:
    void Flash(SceneObject* source);

    float hz = 50;
    bool isFlashing = false;
    bool lit = false;
    float flashOffTime = maxFlashOffTime;
    float nextOnTime = 0;
    float nextOffTime = 0;
};

}  // namespace Corvane
