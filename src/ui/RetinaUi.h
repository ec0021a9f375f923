#pragma once

#include "engine/scene/Component.h"
#include "messages/Forward.h"

namespace Corvane {

// Scales all canvases below it with the height of the screen, so that the interface looks alike on every device.
class RetinaUi : public Component {
public:
    // Screen pixels to a unit of the interface.
    static float ScaleFactor();
    // What a notch takes from the left edge, in units of the interface.
    static float LeftMargin();

    int scaleFromSize = 500;
    float minScale = 0.5f;
    float maxScale = 4;

private:
    struct Inputs {
        int screenHeight = 0;
        int scaleFromSize = 0;
        float minScale = 0;
        float maxScale = 0;

        bool operator==(const Inputs&) const = default;
    };

    void OnCreate() override { Rescale(); }
    // After the frame's updates, so that whatever they change of the screen or the settings counts in the same frame.
    void OnLateUpdate() override;

    Inputs CurrentInputs() const;
    void Rescale();

    Inputs used;
    float _scaleFactor = 1;
    bool published = false;
};

}  // namespace Corvane
