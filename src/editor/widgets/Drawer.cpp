/*
 * Slides an element between its laid-out position and an offset from it, and takes pointer input
 * only while open.
 */
#include "editor/widgets/Drawer.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"

namespace Corvane {

namespace {

constexpr float slideSeconds = 0.2f;

}  // namespace

void Drawer::OnCreate() {
    group = &Object().GetOrAddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    // Read before the first shift, as both ends of each slide are measured from it.
    home = GetRect().AnchoredPosition();
    GetRect().SetAnchoredPosition(home + offset);
}

void Drawer::Slide(bool opening) {
    // Asking for the present state starts no tween.
    if (std::exchange(open, opening) == opening) return;
    group->blocksRaycasts = open;
    TweenAlpha(*group, open ? 1 : 0, slideSeconds);
    TweenAnchoredPosition(GetRect(), open ? home : home + offset, slideSeconds);
}

}  // namespace Corvane
