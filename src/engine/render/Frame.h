#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/QualityGovernor.h"
#include "engine/render/TriangleList.h"

#include <array>

namespace Engine {

// The camera effects that are on, as a device needs them.
struct EffectSettings {
    static constexpr int levels = 256;

    bool antialias = false;
    bool bloom = false;
    float bloomThreshold = 0;
    float bloomIntensity = 0;
    bool colorCurves = false;
    float saturation = 1;
    std::array<Color32, levels> curveTable;

    static EffectSettings Of(const Camera& camera);
    bool Any() const { return antialias || bloom || colorCurves; }
};

// Everything that goes into one picture. Building it needs no graphics device; building it again reuses its memory.
struct Frame {
    int pixelWidth = 1;
    int pixelHeight = 1;
    std::vector<DrawList> cameras;  // At least one, all of the same size, which may be below the picture's.
    EffectSettings effects;
    DrawQuality quality;  // Set it before building.
    TriangleList overlay;
    Vec2 screenSize{1};  // The extent of the overlay's coordinates.

    // What the player sees now.
    void BuildScreen();
    // One view alone, without effects or interface.
    void BuildView(const View& view, const Lighting& lighting, std::span<Renderer* const> renderers);

    DrawCounts Counts() const;

private:
    void BuildCameras();

    std::vector<const Camera*> shown;
};

}  // namespace Engine
