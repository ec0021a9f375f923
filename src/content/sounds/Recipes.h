#pragma once

#include "content/sounds/Wave.h"

// How each sound is made. The bank sets how loud it is.
namespace Corvane::Content::Recipes {

// Steps of the scale, plucked one after another.
Wave Phrase(std::initializer_list<int> steps, float gapSeconds, float ringSeconds);
// A soft wooden tap.
Wave Knock(float hz);
Wave Fanfare(bool perfect);
Wave Chime(int step);
Wave Crumble();
Wave Zap();

// These loop.
Wave MainsHum();
Wave Shimmer();
Wave Crackle();
Wave Hammering();
Wave Murmur();
Wave Blades();
Wave Inverter();
Wave Spillway();
Wave Countryside();
Wave Wind();
Wave Rain();
Wave Snow();

}  // namespace Corvane::Content::Recipes
