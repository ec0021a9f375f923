#pragma once

#include "engine/math/Color.h"
#include "ui/HzWarning.h"
#include "ui/Readouts.h"

namespace Corvane {

// The part of a notification window that stands over a plant, or over the interconnector while it feeds the board:
// the output, and a lamp and an arrow for the frequency.
class ProducerBadge {
public:
    // Reads the output and the frequency again.
    void Refresh(const IGameEntityBehaviour& producer);
    // Once a frame. Gives the lamp's colour.
    Color UpdateLamp(const IGameEntityBehaviour& producer, const ModuleRefs& modules);

    OutputFigure figure;
    Ref<RectTransform> producerTextContainer;
    Ref<SceneObject> producerArrow;
    Ref<Image> hzDisplay;

private:
    HzWarning warning;
};

}  // namespace Corvane
