#pragma once

#include "engine/render/Forward.h"
#include "engine/scene/Event.h"

namespace Engine {

struct Frame;

// Whatever turns frames into pixels. A host has one, or none.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    virtual Bitmap DrawToBitmap(const Frame& frame) = 0;
};

namespace Graphics {

// Asks for the triangles that go over the cameras' picture. Raised only for frames that are really drawn.
Event<TriangleList&>& Overlay();

// Fills the targets of the enabled cameras that have one. Hosts call it in every frame, with their device or null.
void DrawTargets(GraphicsDevice* device);

}  // namespace Graphics

}  // namespace Engine
