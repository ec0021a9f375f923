/*
 * Shows and hides a screen through its canvas, which is found or added on first use and then kept.
 */
#include "ui/UIPanel.h"

#include "engine/canvas/Canvas.h"

namespace Corvane {

void UIPanel::Show() {
    CanvasRef().SetEnabled(true);
}

void UIPanel::Hide() {
    CanvasRef().SetEnabled(false);
}

bool UIPanel::Visible() const {
    return CanvasRef().Enabled();
}

Canvas& UIPanel::CanvasRef() const {
    if (!canvasRef) canvasRef = &Object().GetOrAddComponent<Canvas>();
    return *canvasRef;
}

}  // namespace Corvane
