#include "engine/render/Graphics.h"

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

Bitmap PictureOf(const Camera& camera, GraphicsDevice* device) {
    if (!device) return {camera.PixelWidth(), camera.PixelHeight(), camera.backgroundColor};
    Frame frame;
    frame.BuildView(camera.GetView(), Light::For(camera.cullingMask), Renderer::All());
    frame.effects = EffectSettings::Of(camera);
    return device->DrawToBitmap(frame);
}

}  // namespace

Event<TriangleList&>& Overlay() {
    return PerRun<Hooks>().overlay;
}

void DrawTargets(GraphicsDevice* device) {
    for (const Camera* camera : Camera::All())
        if (camera->target) camera->target->GetTexture()->EditPixels() = PictureOf(*camera, device);
}

}  // namespace Engine::Graphics
