#pragma once

#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <initializer_list>

namespace Corvane::Content {

// The pitch of a step on the game's one scale, G major pentatonic. Step 0 is the G over middle C, 5 the next.
// G is nearly an octave of the 50 Hz hum, so everything agrees with a healthy grid.
float Note(int step);

// A piece of sound under construction: start from a source, and chain what shapes it.
class Wave {
public:
    static Wave Silence(float seconds);
    static Wave Noise(float seconds, std::uint64_t seed);
    // Single sharp impulses of varying strength, at random.
    static Wave Dust(float seconds, float perSecond, std::uint64_t seed);
    // A sine that slides from one pitch to another.
    static Wave Glide(float seconds, float fromHz, float toHz);
    // A steady tone with these strengths of its harmonics, tuned a hair so that it loops.
    static Wave Drone(float seconds, float hz, std::initializer_list<float> harmonics);
    // A struck bar: `brightness` is the strength of the overtones, which die first.
    static Wave Pluck(float seconds, float hz, float brightness = 0.3f);

    // Mixes another in. It lengthens this one if need be.
    Wave& Add(const Wave& other, float gain = 1, float atSeconds = 0);
    Wave& LowPass(float hz);
    // The higher `sharpness` is, the narrower the band. Its middle may wander by a share, a number of times over.
    Wave& BandPass(float hz, float sharpness, float wander = 0, int times = 1);
    // Rises from silence, then dies away to silence.
    Wave& Strike(float attackSeconds = 0.004f);
    // Rises and falls a whole number of times, by a share of its loudness.
    Wave& Swell(int times, float depth);
    // Folds the end over the beginning, so that it loops without a seam. It gets shorter by the fold.
    Wave& Loop();
    Wave& Normalize();

    Engine::Samples samples;

    static constexpr float foldSeconds = 0.5f;
};

}  // namespace Corvane::Content
