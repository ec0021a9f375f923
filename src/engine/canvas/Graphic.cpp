/*
 * Enters the graphic in its rectangle's parts while enabled, and invalidates the layout on both
 * changes because its preferred size counts there.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/Layout.h"

namespace Engine {

void Graphic::OnEnable() {
    GetRect().parts.graphic = this;
    Layouts::Invalidate(GetRect());
}

void Graphic::OnDisable() {
    GetRect().parts.graphic = nullptr;
    Layouts::Invalidate(GetRect());
}

}  // namespace Engine
