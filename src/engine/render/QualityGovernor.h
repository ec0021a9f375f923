#pragma once

namespace Engine {

// What a graphics device may leave out to keep up. The interface is never affected.
struct DrawQuality {
    bool full = true;      // Multisampled edges and soft shadows.
    float worldScale = 1;  // The share of its width and height at which the world is drawn.
};

// Lowers the quality step by step while drawing is too slow to play, and raises it again when there is time to spare.
class QualityGovernor {
public:
    // A processor that stands in for a graphics card is never quick enough for the full quality.
    explicit QualityGovernor(bool drawsInSoftware) : bestStep(drawsInSoftware ? 1 : 0), step(bestStep) {}

    DrawQuality Quality() const;
    // Takes how long a frame of that height took to draw.
    void Record(double seconds, int pixelHeight);

private:
    int bestStep;
    int step;
    int slowFrames = 0;
    int quickFrames = 0;
    int patience = 120;  // Quick frames in a row that earn a step up.
};

}  // namespace Engine
