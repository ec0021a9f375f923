#pragma once

#include "engine/math/Shapes.h"

// The device's screen (on a desktop, the window) in pixels, from its lower left corner.
namespace Engine::Screen {

int Width();
int Height();
Vec2 Size();
// The part that no notch or rounded corner hides.
Rect SafeArea();
float Dpi();

// Has the world drawn at this share of the screen's pixels. Positions and sizes stay those of the screen.
void SetRenderScale(float scale);
float RenderScale();
void KeepAwake();

}  // namespace Engine::Screen
