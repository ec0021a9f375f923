#pragma once

#include "engine/canvas/Forward.h"
#include "engine/math/Vector.h"
#include "engine/render/Forward.h"

// The two trips through a canvas's objects. Both leave out the canvases inside it that are off or sorted alone.
namespace Engine {

// A screen canvas is painted in pixels, without a view; a world canvas in world space, for that view.
void PaintCanvas(const Canvas& canvas, TriangleList& list, const View* view);

// The topmost graphic that takes a finger at that point.
Graphic* GraphicAt(const Canvas& canvas, Vec2 screenPoint);

}  // namespace Engine
