/*
 * Runs the engine without a visible window, on a clock that advances by a fixed step each frame.
 * The offscreen renderer and the sound recorder are made on first request.
 */
#include "engine/host/HeadlessHost.h"

#include "engine/host/OpenAlDevice.h"
#include "engine/host/gl/GlDevice.h"
#include "engine/host/gl/GlWindow.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/render/ImageCodec.h"

#include <stdexcept>

namespace Engine {

HeadlessHost::HeadlessHost() = default;
HeadlessHost::~HeadlessHost() = default;

GraphicsDevice& HeadlessHost::AttachRenderer() {
    if (!renderer) renderer = std::make_unique<GlWindow>("", glm::ivec2{1}, GlWindow::Mode::Offscreen);
    return renderer->Device();
}

// A failure is logged once and remembered, so later calls return null without trying again.
GraphicsDevice* HeadlessHost::Device() {
    if (cannotDraw) return nullptr;
    try {
        return &AttachRenderer();
    } catch (const std::runtime_error& failure) {
        Log::Warning(failure.what());
        cannotDraw = true;
        return nullptr;
    }
}

Bitmap HeadlessHost::Screenshot() {
    // Skips Device(), so a caller who needs the picture gets the exception instead of null.
    GraphicsDevice& device = AttachRenderer();
    Frame frame;
    frame.BuildScreen();
    return device.DrawToBitmap(frame);
}

void HeadlessHost::SaveScreenshot(const std::string& path) {
    if (!Files::Write(path, ImageCodec::EncodePng(Screenshot()))) throw std::runtime_error("Cannot write " + path);
}

void HeadlessHost::RecordAudio() {
    if (!recorder) recorder = OpenAlDevice::OpenLoopback();
}

AudioDevice* HeadlessHost::Audio() {
    // Null until RecordAudio has been called.
    return recorder.get();
}

void HeadlessHost::Present() {
    // Renders one frame's length of sound, which keeps the recording in step with the virtual
    // clock.
    if (recorder) recorder->Render(frameTime, recording);
    Graphics::DrawTargets();
}

void HeadlessHost::BeginFrame() {
    // A server answers in real time, which the virtual clock must not run away from.
    Http::WaitForTraffic(frameTime);
    now += frameTime;
}

double HeadlessHost::CalendarTime() const {
    constexpr double someMorning = 1'800'000'000;
    // Follows the virtual clock, so equal numbers of frames give the same time in every run.
    return someMorning + now;
}

}  // namespace Engine
