#include "entities/construction/IconsOverCells.h"

#include "engine/canvas/Canvas.h"
#include "engine/math/Shapes.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "entities/behaviours/IGameEntityBehaviour.h"
#include "simulation/Grid.h"

namespace Corvane::Managers {

namespace {

// The room that an icon takes above the point it hangs from, in units of a screen 500 high: a plant's reading is the
// widest, a pin the highest.
constexpr float iconHalfWidth = 27;
constexpr float iconHeight = 42;
// How much of a cell must stay clear: all but its outermost rim.
constexpr float cellShare = 0.4f;
// An entity without a point to hang its icon from has it this high.
constexpr float plainIconHeight = 0.8f;

}  // namespace

bool IconFloatsOver(const IGameEntityBehaviour& entity, Point cell, const Grid& grid) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const auto onScreen = [camera](Vec3 point) { return Vec2{camera->WorldToScreenPoint(point)}; };

    const SceneObject* anchor = entity.NotificationAnchor();
    const Vec2 hangs = onScreen(anchor ? anchor->Position() : entity.Object().Position() + axisUp * plainIconHeight);
    const float unit = static_cast<float>(Screen::Height()) / CanvasScaler::defaultReferenceHeight;
    const Rect icon{hangs - Vec2{iconHalfWidth * unit, 0}, hangs + Vec2{iconHalfWidth, iconHeight} * unit};

    // The cell's middle, and points near its corners and edges.
    const Vec3 middle = grid.ConvertRealCoordToWorldSpace(cell);
    const Vec2 reach = Vec2{static_cast<float>(grid.CellWidth()), static_cast<float>(grid.CellHeight())} * cellShare;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            if (icon.Contains(onScreen(middle + Vec3{reach.x * float(x), 0, reach.y * float(y)}))) return true;
    return false;
}

}  // namespace Corvane::Managers
