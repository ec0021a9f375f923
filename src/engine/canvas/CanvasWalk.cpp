/*
 * Walks the object tree of one canvas, either to fill a triangle list or to find the graphic under
 * a point. Painting takes a parent before its children and the children in order; touching looks
 * at the last child first and at the parent last, so what was painted latest is met first. Both
 * ask BelongsToTrip at each object, and a refusal drops the whole subtree. What a parent imposes
 * on its children while painting travels down in a Look, copied at each step so that siblings do
 * not affect one another.
 */
#include "engine/canvas/CanvasWalk.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/View.h"

namespace Engine {
namespace {

// The canvas being walked passes by the comparison with itself, so it may be sorted alone and
// still start its own trip.
bool BelongsToTrip(const RectTransform* rect, const Canvas& canvas) {
    const Canvas* inner = rect ? rect->parts.canvas : nullptr;
    return !inner || inner == &canvas || (inner->Enabled() && !inner->IsSortedAlone());
}

// Rectangles that do not meet give an empty one, never a negative size: 0 to 10 and 20 to 30 give
// min 20 and max 20.
Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

// What an element passes on to its children.
struct Look {
    Color tint = Color::White();
    std::optional<Mat4> squeeze;
    std::optional<Rect> clip;

    void Follow(const Control& control) {
        // This looks at the control's own flag only; a canvas group that is not interactable does
        // not make it fainter.
        if (!control.Interactable()) tint.a *= control.disabledAlpha;
        const float pressure = control.Pressure();
        if (pressure <= 0) return;
        tint = tint.Shaded(Lerp(1.0f, control.pressedBrightness, pressure));
        const float scale = Lerp(1.0f, control.pressedScale, pressure);
        // Scaling moves the centre, and the shift brings it back: with scale 0.9 and a centre at
        // 100, 100 * 0.9 + 10 is 100 again. An outer control's squeeze stands on the left, so it
        // applies after the inner one.
        squeeze = squeeze.value_or(Mat4{}) * Compose(control.GetRect().WorldCenter() * (1 - scale), {}, Vec3{scale});
    }
};

class PaintTrip {
public:
    PaintTrip(const Canvas& painted, TriangleList& target, const View* seenIn)
        : canvas(painted), view(seenIn), list(target), painter(target) {}

    void Visit(const SceneObject& object, Look look) {
        const auto* rect = object.GetComponent<RectTransform>();
        if (!BelongsToTrip(rect, canvas)) return;
        if (rect) {
            const RectTransform::Parts& parts = rect->parts;
            if (parts.group) look.tint.a *= parts.group->alpha;
            if (parts.control) look.Follow(*parts.control);
            // Alpha is only multiplied on the way down, so at zero no child could show either.
            if (look.tint.a <= 0) return;
            if (parts.graphic) Paint(*parts.graphic, look);
            // The graphic is already painted here, so a mask cuts its children but not its own
            // picture. The clip is in screen pixels, hence only for a screen canvas.
            if (parts.mask && !view) {
                const Rect own = EventSystem::ScreenRectOf(*rect);
                look.clip = Overlap(look.clip.value_or(own), own);
            }
        } else if (!view) {
            PaintEffect(object, look);
        }
        for (const SceneObject* child : object.Children()) {
            if (child->ActiveSelf()) Visit(*child, look);
        }
    }

private:
    // An object without a place of its own on the screen may carry an effect whose particles move in pixels.
    void PaintEffect(const SceneObject& object, const Look& look) {
        const auto* effect = object.GetComponent<ParticleSystem>();
        if (!effect || !effect->IsActiveAndEnabled()) return;
        list.SetClip(look.clip);
        effect->PaintOnScreen(list);
    }

    void Paint(Graphic& graphic, const Look& look) {
        const Mat4& world = graphic.Object().WorldMatrix();
        const Mat4 matrix = look.squeeze ? *look.squeeze * world : world;
        const float scale = glm::length(Vec3{matrix[1]});
        // A matrix that is flat in either direction leaves nothing to see.
        if (scale == 0 || glm::length(Vec3{matrix[0]}) == 0) return;
        if (view) {
            // The second argument is pixels per local unit: the element's vertical scale times the
            // pixels per world unit at its position.
            painter.PlaceInWorld(matrix, scale * view->PixelsPerUnitAt(Vec3{matrix[3]}), look.tint);
        } else {
            painter.PlaceOnScreen(matrix, look.tint);
        }
        // Set for each graphic, even when there is no clip, because one painter serves the whole
        // trip.
        painter.SetClip(look.clip);
        graphic.Paint(painter);
    }

    const Canvas& canvas;
    const View* view;
    TriangleList& list;
    CanvasPainter painter;
};

struct TouchTrip {
    Graphic* Visit(const SceneObject& object) const {
        const auto* rect = object.GetComponent<RectTransform>();
        if (!object.ActiveSelf() || !BelongsToTrip(rect, canvas)) return nullptr;
        const RectTransform::Parts parts = rect ? rect->parts : RectTransform::Parts{};
        // Children go too: a group that lets fingers through does so for all below it.
        if (parts.group && !parts.group->blocksRaycasts) return nullptr;
        // Outside a mask the children are out of reach as well, whatever their touch margin.
        if (parts.mask && !Covers(*rect, 0)) return nullptr;

        for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
            if (Graphic* hit = Visit(**child)) return hit;
        }
        Graphic* own = parts.graphic;
        return own && own->raycastTarget && Covers(*rect, own->touchMargin) ? own : nullptr;
    }

    bool Covers(const RectTransform& rect, float margin) const {
        const std::optional<Vec2> local = rect.ScreenToLocal(screenPoint, camera);
        // A margin of 10 makes a rectangle from 0 to 100 answer from -10 to 110. A point that has
        // no local position counts as a miss.
        return local && Rect{rect.LocalRect().min - margin, rect.LocalRect().max + margin}.Contains(*local);
    }

    const Canvas& canvas;
    const Camera* camera;
    Vec2 screenPoint;
};

}  // namespace

void PaintCanvas(const Canvas& canvas, TriangleList& list, const View* view) {
    PaintTrip(canvas, list, view).Visit(canvas.Object(), {});
}

Graphic* GraphicAt(const Canvas& canvas, Vec2 screenPoint) {
    return TouchTrip{canvas, canvas.EventCamera(), screenPoint}.Visit(canvas.Object());
}

}  // namespace Engine
