#pragma once

#include "engine/host/gl/GlEffects.h"
#include "engine/host/gl/GlPainter.h"
#include "engine/render/Graphics.h"

namespace Engine {

// Draws frames with OpenGL ES 3.0, in the context that is current for all of its life.
class GlDevice : public GraphicsDevice {
public:
    GlDevice();

    static bool DrawsInSoftware();

    void DrawToWindow(const Frame& frame);
    Bitmap DrawToBitmap(const Frame& frame) override;

    const GlUploads& Uploads() const { return painter.uploads; }

private:
    // The window's and the bitmaps' pictures differ in size, so each has its own.
    struct Stage {
        GlTarget scene{GlTarget::Kind::Scene};
        GlTarget resolved{GlTarget::Kind::Picture};
    };

    template <class BindOutput> void Draw(const Frame& frame, Stage& stage, BindOutput bindOutput);
    const GlTarget& DrawCameras(const Frame& frame, Stage& stage);

    GlPainter painter;
    GlEffects effects;
    Stage windowStage;
    int mostSamples = 0;
};

}  // namespace Engine
