#pragma once

#include "engine/math/Color.h"

namespace Corvane::Content {

// The colours and sizes of the whole interface. Sizes are in units of a screen that is 500 high.
struct Theme {
    using Color = Engine::Color;

    Color ink = Color::Hex(0x1F2740);       // Cards, and text on the accent.
    Color inkDeep = Color::Hex(0x151B2E);   // Wells in a card: fields, tracks, picture frames.
    Color inkLight = Color::Hex(0x36426A);  // What stands out from a card: secondary buttons, tiles.
    Color paper = Color::Hex(0xF7F5EF);
    Color muted = Color::Hex(0xAEB8D3);
    Color accent = Color::Hex(0x00DFFF);  // For the one main action of a screen.
    Color gold = Color::Hex(0xFFC94A);
    Color green = Color::Hex(0x5EE00F);
    Color red = Color::Hex(0xFF5050);
    Color backdrop = Color::Hex(0x0C1120, 0.6f);
    Color shadow = Color::Hex(0x080C18, 0.38f);

    float smallGap = 8;
    float gap = 16;
    float margin = 16;   // From the edge of the screen.
    float padding = 24;  // From the edge of a card.
    float cardRadius = 20;
    float radius = 12;
    float touchSize = 48;
    float iconSize = 26;
    float disabledAlpha = 0.4f;

    float titleSize = 28;
    float headingSize = 20;
    float buttonTextSize = 17;
    float textSize = 16;
    float smallTextSize = 13;
};

inline constexpr Theme theme;

}  // namespace Corvane::Content
