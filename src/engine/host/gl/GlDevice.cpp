/*
 * Turns a frame into a finished picture, in the window or in a bitmap. Both ways go through Draw,
 * which renders the cameras into a stage's own targets, then fills the output through the effects
 * or a plain copy and lays the interface on top. The output is bound by a callback, and only that
 * late, because the cameras and the glow bind framebuffers of their own.
 */
#include "engine/host/gl/GlDevice.h"

#include "engine/render/Bitmap.h"

namespace Engine {
namespace {

constexpr int wantedSamples = 4;
constexpr const char* softwareDrivers[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};

void Clear(const View& view) {
    const Color color = view.background.Shaded(view.background.a);
    glClearColor(color.r, color.g, color.b, color.a);
    // Clearing obeys the depth mask, which a blended surface drawn before may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (view.clearsColor ? GL_COLOR_BUFFER_BIT : 0));
}

// The device's pictures have their alpha multiplied in; bitmaps do not.
void DivideByAlpha(Bitmap& bitmap) {
    const auto bytes = bitmap.Bytes();
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const int alpha = bytes[pixel + 3];
        if (alpha == 0 || alpha == 255) continue;
        // A part of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The limit catches parts that are
        // larger than their alpha.
        for (std::size_t part = pixel; part < pixel + 3; ++part)
            bytes[part] = std::uint8_t(std::min(bytes[part] * 255 / alpha, 255));
    }
}

}  // namespace

GlDevice::GlDevice() {
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

bool GlDevice::DrawsInSoftware() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(softwareDrivers, [&](const char* name) { return driver.find(name) != driver.npos; });
}

void GlDevice::DrawToWindow(const Frame& frame) {
    Draw(frame, windowStage, [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, frame.pixelWidth, frame.pixelHeight);
    });
}

Bitmap GlDevice::DrawToBitmap(const Frame& frame) {
    Stage stage;
    GlTarget output(GlTarget::Kind::Picture);
    Draw(frame, stage, [&] { output.Bind({frame.pixelWidth, frame.pixelHeight}); });

    Bitmap bitmap(frame.pixelWidth, frame.pixelHeight);
    output.Bind(output.Size());
    glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes().data());
    DivideByAlpha(bitmap);
    return bitmap;
}

template <class BindOutput> void GlDevice::Draw(const Frame& frame, Stage& stage, BindOutput bindOutput) {
    painter.uploads.DropOrphans();
    const GlTarget& picture = DrawCameras(frame, stage);
    effects.Prepare(picture, frame.effects);
    bindOutput();
    // The picture is the resolved target only when the scene was multisampled, which tells Finish
    // how much to smooth.
    if (frame.effects.Any())
        effects.Finish(picture, frame.effects, &picture == &stage.resolved);
    else
        picture.CopyOut({frame.pixelWidth, frame.pixelHeight});
    painter.DrawOverlay(frame.overlay, frame.screenSize);
}

// The first camera's size holds for all of them, so a frame needs at least one. Without
// multisampling the scene target is itself the picture.
const GlTarget& GlDevice::DrawCameras(const Frame& frame, Stage& stage) {
    const View& first = frame.cameras.front().GetView();
    const glm::ivec2 size{first.pixelWidth, first.pixelHeight};
    const int samples = frame.quality.full ? std::min(wantedSamples, mostSamples) : 0;
    for (const DrawList& list : frame.cameras) {
        painter.Prepare(list);
        // Bound again for each camera, since Prepare may have left the shadow map bound.
        stage.scene.Bind(size, samples);
        Clear(list.GetView());
        painter.Draw(list, frame.quality.full);
    }
    if (samples == 0) return stage.scene;
    stage.resolved.Bind(size);
    stage.scene.CopyOut(size);
    return stage.resolved;
}

}  // namespace Engine
