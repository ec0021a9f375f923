#pragma once

#include "content/kit/Theme.h"
#include "framework/ColorManager.h"

namespace Corvane::Content {

// Just outside the balanced band the frequency is gold on either side, and it reddens the further it strays.
inline void ApplyTheme(ColorManager& colors) {
    colors.green = theme.green;
    colors.red = colors.hzMaxUnder = colors.hzMaxOver = theme.red;
    colors.redFlash = Engine::Color::Hex(0xFF2A3C);
    colors.orange = colors.realOrange = colors.hzMinUnder = colors.hzMinOver = theme.gold;
    colors.grey = theme.muted;
    colors.blue = theme.accent;
    colors.black = Engine::Color::Hex(0x6B7799);  // An unlit lamp still has to show on an ink card.
}

}  // namespace Corvane::Content
