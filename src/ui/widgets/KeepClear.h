#pragma once

#include "engine/canvas/RectTransform.h"
#include "messages/Forward.h"

#include <span>

namespace Corvane {

// Marks a part of the HUD that the speech bubbles over the board keep clear of, so that none of them slides under it.
class KeepClear : public CanvasComponent {
public:
    // Those whose objects are active; each tells whether its canvas shows it.
    static std::span<const KeepClear* const> All();

    bool IsShown() const;
    // Where it covers the screen, in pixels.
    Rect ScreenRect() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Canvas* canvas = nullptr;
};

}  // namespace Corvane
