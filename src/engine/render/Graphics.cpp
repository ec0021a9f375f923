/*
 * Draws pictures apart from the screen by building a short-lived Frame and handing it to the
 * host's device, for photographs and for camera targets. The screen's cost is counted from such a
 * Frame too, but without a device.
 */
#include "engine/render/Graphics.h"

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/PerRun.h"

namespace Engine::Graphics {
namespace {

struct Hooks {
    Event<TriangleList&> overlay;
};

Bitmap PictureOf(const View& view, const Lighting& lighting, std::span<Renderer* const> renderers,
                 const EffectSettings& effects) {
    GraphicsDevice* device = Application::Get().GetHost().Device();
    if (!device) return {view.pixelWidth, view.pixelHeight, view.background};
    Frame frame;
    frame.BuildView(view, lighting, renderers);
    // Set after BuildView, which resets the effects.
    frame.effects = effects;
    return device->DrawToBitmap(frame);
}

}  // namespace

Event<TriangleList&>& Overlay() {
    return PerRun<Hooks>().overlay;
}

Bitmap Photograph(const View& view, const Lighting& lighting, std::span<Renderer* const> renderers) {
    return PictureOf(view, lighting, renderers, {});
}

DrawCounts CountScreen() {
    Frame frame;
    frame.BuildScreen();
    return frame.Counts();
}

void DrawTargets() {
    for (const Camera* camera : Camera::All()) {
        if (!camera->target) continue;
        Bitmap picture =
            PictureOf(camera->GetView(), Light::For(camera->cullingMask), Renderer::All(), EffectSettings::Of(*camera));
        // Replaces the target's pixels only once the picture is complete, so a camera that sees
        // its own target draws the previous contents.
        camera->target->GetTexture()->EditPixels() = std::move(picture);
    }
}

}  // namespace Engine::Graphics
