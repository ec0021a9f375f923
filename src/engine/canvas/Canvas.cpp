/*
 * Keeps screen canvases stretched over the screen, decides which canvas lies over which, and finds
 * the graphic under a finger. Canvases enter and leave a list shared for the run as they are
 * switched on and off. Painting and touching the screen canvases walk that list in one order from
 * opposite ends, so what is seen on top is touched first. A world canvas instead adds a renderer
 * to its object, which paints it for each view. Fitting comes before the layout pass, so that
 * layouts see the new size.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/TriangleList.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

int DepthOf(const SceneObject* object) {
    return object ? DepthOf(object->Parent()) + 1 : 0;
}

// Lifts the deeper object to the other's depth, then climbs with both until they share a parent,
// and compares them there as siblings. With `a` at depth 2 and `b` at depth 4, `b` climbs two
// steps; if that lands on `a`, then `a` is an ancestor and comes first.
bool ComesFirstInScene(const SceneObject* a, const SceneObject* b) {
    const int deeper = DepthOf(a) - DepthOf(b);
    for (int i = 0; i < deeper; ++i) a = a->Parent();
    for (int i = 0; i < -deeper; ++i) b = b->Parent();
    // An object compared with itself gives false, as sorting requires.
    if (a == b) return deeper < 0;
    while (a->Parent() != b->Parent()) a = a->Parent(), b = b->Parent();
    // The climb also ends at the roots of two scenes, which both have no parent. Sibling indices
    // mean nothing across scenes, so the names decide.
    if (&a->GetScene() != &b->GetScene()) return a->GetScene().Name() < b->GetScene().Name();
    return a->SiblingIndex() < b->SiblingIndex();
}

// The canvases that are on. It paints those of the screen whenever a frame is drawn.
class CanvasList : Owner {
public:
    CanvasList() {
        Graphics::Overlay().Add(this, [this](TriangleList& list) {
            for (const Canvas* canvas : BottomToTop(CanvasSpace::Screen)) PaintCanvas(*canvas, list, nullptr);
        });
    }

    // The result is a shared vector that each call refills, so a caller must be done with it
    // before asking for another order. A nested canvas without a sorting order is left out, since
    // it belongs to the one around it.
    const std::vector<const Canvas*>& BottomToTop(CanvasSpace space) {
        sorted.clear();
        for (const Canvas* canvas : enabled) {
            if (canvas->Space() == space && canvas->IsSortedAlone() && canvas->IsShown()) sorted.push_back(canvas);
        }
        std::ranges::sort(sorted, [](const Canvas* a, const Canvas* b) {
            if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
            return ComesFirstInScene(&a->Object(), &b->Object());
        });
        return sorted;
    }

    std::vector<Canvas*> enabled;

private:
    std::vector<const Canvas*> sorted;
};

// Shows the world canvas of its object to the cameras, in front of whatever stands in its way.
class WorldCanvasRenderer : public Renderer {
public:
    explicit WorldCanvasRenderer(const Canvas& shown) : canvas(shown) { material->depthTest = false; }

    void Submit(DrawList& list) override {
        if (!canvas || !canvas->IsShown()) return;
        sortingOrder = canvas->SortingOrder();
        triangles.Clear();
        PaintCanvas(*canvas, triangles, &list.GetView());
        if (!triangles.Indices().empty()) list.AddTriangles(*this, triangles, {}, material.get());
    }

private:
    Ref<const Canvas> canvas;
    MaterialPtr material = Material::Transparent(Color::White(), DrawOrder::front);
    TriangleList triangles;
};

}  // namespace

void Canvas::UpdateLayouts() {
    for (Canvas* canvas : PerRun<CanvasList>().enabled) canvas->FitToScreen();
    Layouts::Update();
}

RaycastResult Canvas::HitAt(Vec2 screenPoint, CanvasSpace space) {
    const auto& canvases = PerRun<CanvasList>().BottomToTop(space);
    for (auto each = canvases.rbegin(); each != canvases.rend(); ++each) {
        const Canvas& canvas = **each;
        Camera* camera = canvas.EventCamera();
        // A world canvas can only be touched through a camera that is on. Screen canvases have no
        // camera and pass.
        if (space == CanvasSpace::World && !(camera && camera->IsActiveAndEnabled())) continue;
        if (const Graphic* graphic = GraphicAt(canvas, screenPoint)) {
            return {.object = graphic->Object(),
                    .camera = camera,
                    .screenPosition = screenPoint,
                    .sortingOrder = canvas.SortingOrder()};
        }
    }
    return {};
}

float Canvas::ScaleFactor() const {
    if (const Canvas* outer = Outer()) return outer->ScaleFactor();
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

Camera* Canvas::EventCamera() const {
    // The outer canvas is asked before this one's space is looked at: a screen canvas kept inside
    // a world canvas is touched through that one's camera.
    if (const Canvas* outer = Outer()) return outer->EventCamera();
    if (space == CanvasSpace::Screen) return nullptr;
    return worldCamera ? worldCamera.Get() : Camera::Main();
}

bool Canvas::IsShown() const {
    const Canvas* outer = Outer();
    return IsActiveAndEnabled() && (!outer || outer->IsShown());
}

void Canvas::FitToScreen() {
    if (space != CanvasSpace::Screen || Outer()) return;
    const Vec3 screen{Screen::Size(), ScaleFactor()};
    // Comparing the pose as well puts back a canvas that other code has moved. Its version is
    // stored after the writes below, or they would count as a change at the next call.
    if (screen == fittedScreen && Object().PoseVersion() == fittedPose) return;

    RectTransform& rect = GetRect();
    rect.SetAnchors(Anchor::center);
    rect.SetPivot(Anchor::center);
    // On a screen of 2000 by 1000 pixels with a scale of 2, the canvas gets 1000 by 500 units and
    // its centre lies at (1000, 500).
    rect.SetSizeDelta(Screen::Size() / screen.z);
    const SceneObject* parent = Object().Parent();
    Object().SetLocalScale(Unscale(Vec3{screen.z}, parent ? parent->WorldScale() : Vec3{1}));
    Object().SetPosition({Screen::Size() / 2.0f, 0});
    fittedScreen = screen;
    fittedPose = Object().PoseVersion();
}

void Canvas::OnCreate() {
    GetRect().parts.canvas = this;
    if (space == CanvasSpace::World) Object().AddComponent<WorldCanvasRenderer>(*this);
    FitToScreen();
}

void Canvas::OnEnable() {
    PerRun<CanvasList>().enabled.push_back(this);
    // UpdateLayouts fits only canvases that are on, so the screen may have changed while this one
    // was off.
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(PerRun<CanvasList>().enabled, this);
}

void Canvas::OnLayout() {
    FitToScreen();
    Layouts::Update();
}

// A world canvas stands alone, wherever its object is kept.
Canvas* Canvas::Outer() const {
    // The search starts at the parent, or a canvas would find itself.
    const SceneObject* parent = Object().Parent();
    return parent && space == CanvasSpace::Screen ? parent->GetComponentInParent<Canvas>() : nullptr;
}

float CanvasScaler::ScaleFactor() const {
    // A screen 1000 pixels high with a reference of 500 gives 2. Counting at least one pixel keeps
    // the factor above zero, because FitToScreen divides by it.
    return scaleFactor.value_or(float(std::max(Screen::Height(), 1)) / referenceHeight);
}

void CanvasScaler::SetScaleFactor(float factor) {
    scaleFactor = factor;
    if (auto* canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace Engine
