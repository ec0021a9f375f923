/*
 * Renders its camera into an offscreen target and hands the result to a callback as JPG data. The
 * component registers itself for the run and switches its object off; Capture wakes it for one
 * picture.
 */
#include "editor/CaptureImage.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/PerRun.h"

namespace Corvane {

namespace {

constexpr int jpgQuality = 75;

}  // namespace

CaptureImage* CaptureImage::instance() {
    return PerRun<Ref<CaptureImage>>();
}

void CaptureImage::OnCreate() {
    PerRun<Ref<CaptureImage>>() = this;
    Object().SetActive(false);
}

void CaptureImage::Capture(Callback callback) {
    CaptureImage& capture = *instance();
    capture.Object().SetActive(true);
    capture.StartRoutine(capture.TakePicture(std::move(callback)));
}

Routine CaptureImage::TakePicture(Callback callback) {
    // Made once, so a change of width or height after the first picture has no effect.
    if (!rtex) rtex = std::make_shared<RenderTarget>(width, height);
    Camera& cam = *GetComponent<Camera>();
    cam.target = rtex;
    if (frame) frame(cam);
    co_await EndOfFrame();
    co_await NextFrame();
    callback(rtex->EncodeJpg(jpgQuality));
    Object().SetActive(false);
}

TexturePtr CaptureImage::GetTexture() const {
    return rtex ? rtex->GetTexture() : nullptr;
}

}  // namespace Corvane
