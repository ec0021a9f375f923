#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

// Effects on a camera's finished picture. Each works while it is enabled on the camera's object; none touches the
// interface drawn over it.
namespace Engine {

// Smooths what multisampling leaves: thin wires and the edges inside textures.
class Antialiasing : public Component {};

// Maps each channel, 0 to 1, through its curve and then scales the saturation. A curve without keys changes nothing.
class ColorCorrectionCurves : public Component {
public:
    Curve red;
    Curve green;
    Curve blue;
    float saturation = 1;
};

// A glow around things that are both bright and colourful, so that electricity shines and snow does not.
class Bloom : public Component {
public:
    float threshold = 0.8f;
    float intensity = 0.6f;
};

}  // namespace Engine
