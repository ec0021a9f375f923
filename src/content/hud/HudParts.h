#pragma once

#include "content/kit/Ui.h"
#include "ui/Readouts.h"
#include "ui/hud/StarRow.h"

// The pieces that several screens are made of. The editor has a wheel, a preview and build sizes of its own.
namespace Corvane::Content {

// The HUD keeps close to the screen's edge, and below the progress bar with its mini cards.
inline constexpr float hudMargin = 12;
inline constexpr float hudTop = 28;
// The frequency meter stands hudMargin above the bottom, and cards keep as far again above it.
inline constexpr float meterHeight = 64;
inline constexpr float cardFloor = hudMargin + meterHeight + hudMargin;

// A small card that floats over the board.
Ui Chip(Ui parent, std::string name, float radius = 16);

// The text block of an output figure, around the middle of `holder`.
OutputFigure AddOutputFigure(Ui holder, float fontSize);
// One of a level's stars.
StarRow::Star AddStar(Ui holder, float size);

// "CableSize", at the right edge: a CableSizeButtons with "LayoutElement/BtnSmall" and so on.
Ui AddBuildSizes(Ui screen);
// "Preview", in the lower left corner: an EntityPreview.
Ui AddEntityPreview(Ui screen);
// "Adjuster", at the left edge: a PowerAdjuster.
Ui AddPowerAdjuster(Ui screen);

}  // namespace Corvane::Content
