/*
 * Gathers what one picture needs: a draw list for each shown camera, the effects and the overlay.
 * BuildScreen reads the screen's size first, because BuildCameras scales it down for the draw
 * lists, while the overlay keeps the full resolution. BuildView takes one given view at its own
 * size and leaves effects and overlay empty.
 */
#include "engine/render/Frame.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Faults.h"

namespace Engine {
namespace {

template <class Effect> const Effect* Enabled(const Camera& camera) {
    const auto* effect = camera.GetComponent<Effect>();
    return effect && effect->Enabled() ? effect : nullptr;
}

float Apply(const Curve& curve, float level) {
    return curve.keys.empty() ? level : curve.Evaluate(level);
}

// The screen's cameras by depth, without those whose picture a later one would wipe out.
void ListShownCameras(std::vector<const Camera*>& shown) {
    shown.clear();
    // upper_bound puts a camera after those of equal depth, so ties keep the order of Camera::All.
    for (const Camera* camera : Camera::All())
        if (!camera->target) shown.insert(std::ranges::upper_bound(shown, camera->depth, {}, &Camera::depth), camera);
    // Searching from the back finds the last camera that clears. base() points one past it, hence
    // the - 1: of A, B and C, where B is the last to clear, only A goes. If none clears, all stay.
    const auto lastToClear = std::find_if(shown.rbegin(), shown.rend(), std::mem_fn(&Camera::clearsColor));
    if (lastToClear != shown.rend()) shown.erase(shown.begin(), lastToClear.base() - 1);
}

int Scaled(int pixels, const DrawQuality& quality) {
    // 1080 pixels at a scale of 0.5 give 540. The clamp keeps at least one pixel and does not go
    // above the full size.
    return Clamp(TruncateToInt(float(pixels) * std::min(Screen::RenderScale(), quality.worldScale)), 1, pixels);
}

}  // namespace

EffectSettings EffectSettings::Of(const Camera& camera) {
    EffectSettings settings{.antialias = Enabled<Antialiasing>(camera) != nullptr};
    if (const auto* bloom = Enabled<Bloom>(camera)) {
        settings.bloom = true;
        settings.bloomThreshold = bloom->threshold;
        settings.bloomIntensity = bloom->intensity;
    }
    if (const auto* curves = Enabled<ColorCorrectionCurves>(camera)) {
        settings.colorCurves = true;
        settings.saturation = curves->saturation;
        for (int i = 0; i < levels; ++i) {
            // Dividing by levels - 1 makes the table run from exactly 0 to exactly 1.
            const float level = float(i) / (levels - 1);
            settings.curveTable[i] =
                Color{Apply(curves->red, level), Apply(curves->green, level), Apply(curves->blue, level)};
        }
    }
    return settings;
}

void Frame::BuildScreen() {
    pixelWidth = std::max(Screen::Width(), 1);
    pixelHeight = std::max(Screen::Height(), 1);
    screenSize = Vec2(pixelWidth, pixelHeight);
    BuildCameras();

    overlay.Clear();
    Guarded([this] { Graphics::Overlay()(overlay); });
    overlay.SetClip({});
    for (Renderer* renderer : Renderer::All()) renderer->SubmitOverlay(overlay);
}

void Frame::BuildCameras() {
    ListShownCameras(shown);
    // One set of effects serves the whole picture, taken from the lowest camera that is left.
    effects = shown.empty() ? EffectSettings{} : EffectSettings::Of(*shown.front());
    cameras.resize(std::max<std::size_t>(shown.size(), 1));
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        // Without cameras, an empty mask shuts out all renderers, and the one list still clears
        // the picture.
        View view = shown.empty() ? View{.cullingMask = 0} : shown[i]->GetView();
        view.pixelWidth = Scaled(pixelWidth, quality);
        view.pixelHeight = Scaled(pixelHeight, quality);
        // Only the first list clears; the others draw over its picture.
        view.clearsColor = i == 0;
        view.background.a = 1;
        cameras[i].Build(view, Light::For(view.cullingMask), Renderer::All());
    }
}

void Frame::BuildView(const View& view, const Lighting& lighting, std::span<Renderer* const> renderers) {
    pixelWidth = view.pixelWidth;
    pixelHeight = view.pixelHeight;
    screenSize = Vec2(pixelWidth, pixelHeight);
    effects = {};
    overlay.Clear();

    View cleared = view;
    cleared.clearsColor = true;
    cameras.resize(1);
    cameras.front().Build(cleared, lighting, renderers);
}

DrawCounts Frame::Counts() const {
    DrawCounts counts{int(overlay.Batches().size()), int(overlay.Indices().size() / 3)};
    for (const DrawList& list : cameras) {
        counts.drawCalls += list.Counts().drawCalls;
        counts.triangles += list.Counts().triangles;
    }
    return counts;
}

}  // namespace Engine
