#pragma once

#include "engine/canvas/RectTransform.h"
#include "messages/Forward.h"

namespace Corvane {

// Lifts a card that is centred on its screen just far enough that its lower edge stays that many units above the
// screen's bottom, however tall its content grows: what stands along the bottom, such as the meter, stays clear. A card
// too tall for that rises only until its upper edge meets the screen's top, so that none of it is cut off.
class KeepAbove : public CanvasComponent {
public:
    explicit KeepAbove(float floorUnits = 0) : floor(floorUnits) {}

    float floor;

private:
    void OnLayout() override;
};

}  // namespace Corvane
