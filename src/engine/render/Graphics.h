#pragma once

#include "engine/render/Forward.h"
#include "engine/scene/Event.h"

#include <span>

namespace Engine {

struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
};

struct Frame;
struct Lighting;

// Whatever turns frames into pixels. A host has one, or none.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    virtual Bitmap DrawToBitmap(const Frame& frame) = 0;
};

namespace Graphics {

// Asks for the triangles that go over the cameras' picture. Raised only for frames that are really drawn.
Event<TriangleList&>& Overlay();

// A picture of just these renderers, which need not be switched on, such as a model's thumbnail. Its background may be
// see-through. Where nothing can draw it is all background.
Bitmap Photograph(const View& view, const Lighting& lighting, std::span<Renderer* const> renderers);

// What drawing the screen would cost now. It needs no device.
DrawCounts CountScreen();

// Fills the targets of the enabled cameras that have one. Hosts call it in every frame.
void DrawTargets();

}  // namespace Graphics

}  // namespace Engine
