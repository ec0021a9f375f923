/*
 * Computes sounds as one buffer of samples. The static sources fill a new wave, and the chained
 * methods change it in place and return it. Their order matters: both filters bring the peak back
 * to 1, Loop shortens the wave, and envelopes stretch over whatever length it has at that moment.
 */
#include "content/sounds/Wave.h"

#include "engine/math/Random.h"
#include "engine/math/Scalar.h"

#include <complex>

namespace Corvane::Content {
namespace {

using namespace Engine;

constexpr double turn = 2 * std::numbers::pi;

std::size_t Count(float seconds) {
    return static_cast<std::size_t>(RoundToInt(seconds * double{sampleRate}));
}

// Calls `shape` with each sample and how far along it is, from 0 to 1.
template <class Shape> void Along(Samples& samples, Shape shape) {
    // The share stops one sample short of 1: four samples get 0, 0.25, 0.5 and 0.75. In a loop the
    // next sample is the first again, so 1 would repeat it.
    const auto count = static_cast<float>(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) shape(samples[i], static_cast<float>(i) / count);
}

// A sine as a turning arrow, which is much cheaper than one call of sin for each sample.
void AddSine(Samples& samples, double hz, double gain, double decayPerSecond = 0) {
    // One multiplication turns the arrow by the angle of a sample and shrinks it by the decay.
    // Doubles keep the error small over many thousand turns.
    const auto step = std::polar(std::exp(-decayPerSecond / sampleRate), turn * hz / sampleRate);
    // It starts on the real axis, so the sine begins at 0 and does not click.
    std::complex<double> arrow = gain;
    for (float& sample : samples) {
        sample += static_cast<float>(arrow.imag());
        arrow *= step;
    }
}

}  // namespace

float Note(int step) {
    constexpr float g = 400;
    constexpr int semitones[] = {0, 2, 4, 7, 9};
    // Rounds down, also below zero. Step -4 gives octave -1 and index 1, which is 10 semitones
    // under the G, about 224 Hz. Cutting off towards zero would give index -4, outside the table.
    const int octave = FloorToInt(step / 5.0);
    return g * std::exp2(static_cast<float>(octave * 12 + semitones[step - octave * 5]) / 12);
}

Wave Wave::Silence(float seconds) {
    return {Samples(Count(seconds))};
}

Wave Wave::Noise(float seconds, std::uint64_t seed) {
    Wave wave = Silence(seconds);
    RandomStream random{seed};
    for (float& sample : wave.samples) sample = random.Range(-1.0f, 1.0f);
    return wave;
}

Wave Wave::Dust(float seconds, float perSecond, std::uint64_t seed) {
    Wave wave = Silence(seconds);
    RandomStream random{seed};
    // The number of ticks is exact, 525 for 3.5 seconds at 150, but two may fall on one sample,
    // where the later replaces the earlier. The product of two random numbers makes weak ticks
    // more common than strong ones.
    for (int left = RoundToInt(seconds * perSecond); left > 0; --left)
        wave.samples[random.Bits() % wave.samples.size()] = random.Range(-1.0f, 1.0f) * random.Value();
    return wave;
}

Wave Wave::Glide(float seconds, float fromHz, float toHz) {
    Wave wave = Silence(seconds);
    double phase = 0;
    Along(wave.samples, [&](float& sample, float t) {
        sample = static_cast<float>(std::sin(phase));
        // The phase is summed up sample by sample. Multiplying the current pitch by the time would
        // bend too far: 330 to 140 Hz would end at -50.
        phase += turn * Lerp(fromHz, toHz, t) / sampleRate;
    });
    return wave;
}

Wave Wave::Drone(float seconds, float hz, std::initializer_list<float> harmonics) {
    Wave wave = Silence(seconds);
    // Fits a whole number of cycles: step 3 for 4 seconds has 2397.3, so 2397 are used, at 599.25
    // Hz. The harmonics are multiples of that and fit as well.
    const double tuned = std::round(hz * seconds) / seconds;
    int number = 0;
    for (float strength : harmonics) AddSine(wave.samples, tuned * ++number, strength);
    return wave;
}

Wave Wave::Pluck(float seconds, float hz, float brightness) {
    Wave wave = Silence(seconds);
    AddSine(wave.samples, hz, 1);
    // Decay is set against the length, so short and long notes have the same shape. Over the note
    // this overtone falls by e to the 4, the next by e to the 14.
    AddSine(wave.samples, hz * 2, brightness, 4 / seconds);
    AddSine(wave.samples, hz * 4, brightness * 0.6f, 14 / seconds);
    return wave.Strike();
}

Wave& Wave::Add(const Wave& other, float gain, float atSeconds) {
    const std::size_t start = Count(atSeconds);
    // Only ever grows, and the new room is silent. The sum may pass a peak of 1 until someone
    // normalizes it.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Wave& Wave::LowPass(float hz) {
    // The share of the distance to the input that is covered with each sample. Two such steps in a
    // row cut more steeply than one.
    const float grip = 1 - std::exp(-2 * pi * hz / sampleRate);
    float first = 0, second = 0;
    for (float& sample : samples) {
        first += (sample - first) * grip;
        sample = second += (first - second) * grip;
    }
    return Normalize();
}

Wave& Wave::BandPass(float hz, float sharpness, float wander, int times) {
    float low = 0, band = 0;
    Along(samples, [&](float& sample, float t) {
        // With 420 Hz and a wander of 0.2 the middle moves between 336 and 504.
        const float middle = wander == 0 ? hz : hz * (1 + wander * std::sin(2 * pi * t * static_cast<float>(times)));
        const float grip = 2 * pi * middle / sampleRate;
        // `low` moves first, and `band` then uses its new value. Stepping both from old values
        // would make the ringing grow. The middle must also stay well below the sample rate.
        low += band * grip;
        sample = band += (sample - low - band / sharpness) * grip;
    });
    return Normalize();
}

Wave& Wave::Strike(float attackSeconds) {
    const float attack = static_cast<float>(Count(attackSeconds)) / static_cast<float>(samples.size());
    // The exponential gives the natural fall, and the factor (1 - t) takes it down to silence at
    // the end.
    Along(samples,
          [&](float& sample, float t) { sample *= SmoothStep(0, 1, t / attack) * (1 - t) * std::exp(-4 * t); });
    return *this;
}

Wave& Wave::Swell(int times, float depth) {
    const float speed = 2 * pi * static_cast<float>(times);
    // Starts at the quietest point, 1 - depth, and returns there after each round. With a depth of
    // 0.6 it moves between 0.4 and 1.
    Along(samples, [&](float& sample, float t) { sample *= 1 - depth * (1 + std::cos(speed * t)) / 2; });
    return *this;
}

Wave& Wave::Loop() {
    const std::size_t fold = Count(foldSeconds);
    // The wave must be longer than the fold, since this is unsigned. The first sample of the
    // result is the one that followed the last, so the end runs on into the beginning.
    const std::size_t length = samples.size() - fold;
    for (std::size_t i = 0; i < fold; ++i) {
        // Two noises add by their power.
        const float angle = pi / 2 * static_cast<float>(i) / static_cast<float>(fold);
        samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
    }
    samples.resize(length);
    return *this;
}

Wave& Wave::Normalize() {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    // A silent wave stays as it is, which avoids dividing by zero.
    if (peak > 0)
        for (float& sample : samples) sample /= peak;
    return *this;
}

}  // namespace Corvane::Content
