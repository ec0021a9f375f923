/*
 * Makes each sound by mixing a few waves, each with its own filters and envelope. All seeds are
 * fixed numbers, so a recipe gives the same sound each time. The layers of a loop must not outlast
 * it, since Add would lengthen the mix and leave a gap at the seam.
 */
#include "content/sounds/Recipes.h"

#include "engine/math/Random.h"

namespace Corvane::Content::Recipes {
namespace {

// Noise in a band, as a loop of that length.
Wave Rush(float seconds, std::uint64_t seed, float hz, float sharpness, float wander = 0, int times = 1) {
    // Loop takes the extra half second away again: for 5 seconds, 5.5 are made. The filters start
    // from rest, so they run before the fold, which hides their start under the tail.
    return Wave::Noise(seconds + Wave::foldSeconds, seed).BandPass(hz, sharpness, wander, times).LowPass(hz * 3).Loop();
}

// Scattered ticks that ring in a band, as a loop of that length.
Wave Patter(float seconds, std::uint64_t seed, float perSecond, float hz, float sharpness) {
    return Wave::Dust(seconds + Wave::foldSeconds, perSecond, seed).BandPass(hz, sharpness).LowPass(hz * 2).Loop();
}

Wave Birdcall(Engine::RandomStream& random) {
    Wave call;
    const float hz = random.Range(2300.0f, 3600.0f);
    // One slide serves the whole call. Below 1 the chirps fall, above 1 they rise: 3000 Hz with
    // 0.7 ends at 2100.
    const float slide = random.Range(0.7f, 1.35f);
    const float gap = random.Range(0.1f, 0.19f);
    for (int chirp = 0, chirps = random.Range(2, 5); chirp < chirps; ++chirp)
        call.Add(Wave::Glide(0.14f, hz, hz * slide).Strike(0.02f), random.Range(0.5f, 1.0f), gap * float(chirp));
    return call;
}

}  // namespace

Wave Phrase(std::initializer_list<int> steps, float gapSeconds, float ringSeconds) {
    Wave phrase;
    float at = 0;
    for (int step : steps) {
        phrase.Add(Wave::Pluck(ringSeconds, Note(step)), 1, at);
        at += gapSeconds;
    }
    return phrase;
}

// The pitch drops as it sounds, for 520 Hz from 598 to 416. A 25 ms burst of noise gives the
// contact.
Wave Knock(float hz) {
    return Wave::Glide(0.11f, hz * 1.15f, hz * 0.8f)
        .Strike(0.002f)
        .Add(Wave::Noise(0.025f, 1).BandPass(hz * 4, 3).LowPass(hz * 6).Strike(0.001f), 0.5f);
}

Wave Fanfare(bool perfect) {
    // The low note enters at 0.39, three gaps in, together with the fourth step. The perfect
    // version goes on from 0.52 in the same beat, and its closing chord at 0.78 meets the last
    // note of that run.
    Wave fanfare = Phrase({0, 2, 3, 5}, 0.13f, 1.3f).Add(Wave::Pluck(2, Note(-5), 0.5f), 0.8f, 0.39f);
    if (perfect)
        fanfare.Add(Phrase({7, 8, 10}, 0.13f, 1.8f), 0.7f, 0.52f).Add(Phrase({0, 3, 5}, 0.02f, 2.4f), 0.5f, 0.78f);
    return fanfare;
}

Wave Chime(int step) {
    return Wave::Pluck(0.9f, Note(step), 0.5f).Add(Wave::Pluck(1.1f, Note(step + 3)), 0.6f, 0.07f);
}

Wave Crumble() {
    return Wave::Glide(0.25f, 330, 140)
        .Strike()
        .Add(Wave::Dust(0.3f, 260, 2).BandPass(900, 3).LowPass(2000).Strike(), 0.9f);
}

Wave Zap() {
    return Wave::Dust(0.6f, 900, 3)
        .BandPass(2400, 1.5f)
        .LowPass(5000)
        .Strike(0.002f)
        .Add(Wave::Drone(0.5f, 100, {0.5f, 0.4f, 0.35f, 0.3f, 0.2f, 0.2f, 0.1f}).Strike(), 0.4f)
        .Add(Wave::Glide(0.7f, 150, 45).Strike(), 0.7f);
}

// Small speakers cannot give 50 Hz, so the overtones carry the pitch.
Wave MainsHum() {
    return Wave::Drone(2, 50, {0.5f, 1, 0.35f, 0.5f, 0.1f, 0.18f, 0.03f, 0.08f});
}

Wave Shimmer() {
    Wave chord;
    int swells = 1;
    // Each note swells a different number of times, 1 to 5, so they take turns, yet all are back
    // at their start when the loop ends.
    for (int step : {-5, -2, 0, 2, 3}) chord.Add(Wave::Drone(4, Note(step), {1, 0.15f}).Swell(swells++, 0.6f));
    return chord;
}

Wave Crackle() {
    return Patter(3, 4, 150, 2600, 2)
        .Add(Wave::Drone(3, 100, {0.3f, 0.3f, 0.4f, 0.2f, 0.3f, 0.1f, 0.2f}).Swell(21, 0.5f), 0.1f);
}

Wave Hammering() {
    // The silence sets the length of the loop. The last blow is over by 1.75 seconds, and the rest
    // is a pause.
    Wave work = Wave::Silence(2.4f);
    for (float at : {0.05f, 0.33f, 0.61f, 1.3f, 1.55f})
        work.Add(Knock(520), 0.8f, at).Add(Wave::Pluck(0.2f, Note(9)), 0.25f, at);
    return work;
}

Wave Murmur() {
    return Rush(5, 5, 420, 3, 0.2f, 7).Swell(9, 0.5f).Add(Rush(5, 6, 800, 4, 0.15f, 11).Swell(13, 0.8f), 0.4f);
}

Wave Blades() {
    return Rush(3, 7, 380, 1.5f).Swell(4, 0.8f).Add(Wave::Drone(3, Note(-10), {1, 0.3f}), 0.06f);
}

Wave Inverter() {
    return Wave::Drone(4, Note(3), {1, 0.1f}).Swell(3, 0.5f).Add(Wave::Drone(4, Note(0), {1}).Swell(2, 0.5f));
}

Wave Spillway() {
    return Rush(4, 8, 300, 0.8f).Add(Rush(4, 9, 1300, 1), 0.3f).Add(Patter(4, 10, 60, 700, 14), 0.25f);
}

Wave Countryside() {
    constexpr float seconds = 23;
    Wave air = Rush(seconds, 11, 260, 0.8f).Swell(3, 0.6f);
    Engine::RandomStream random{12};
    // No call starts in the last 1.5 seconds. The longest lasts about 0.9, so none can run past
    // the end and lengthen the loop.
    for (float at = 1; at < seconds - 1.5f; at += random.Range(1.5f, 5.0f))
        air.Add(Birdcall(random), random.Range(0.2f, 0.6f), at);
    return air;
}

Wave Wind() {
    return Rush(9, 13, 420, 4, 0.35f, 2).Swell(2, 0.55f).Add(Rush(9, 14, 170, 1).Swell(3, 0.4f), 0.7f);
}

Wave Rain() {
    return Rush(5, 15, 2200, 0.9f).Add(Patter(5, 16, 220, 1700, 5), 0.9f).Add(Rush(5, 17, 400, 0.8f), 0.4f);
}

Wave Snow() {
    // At a sharpness of 250 the few ticks ring at the pitch of step 14 instead of clicking.
    return Rush(8, 18, 900, 7, 0.15f, 1).Swell(2, 0.7f).Add(Patter(8, 19, 3, Note(14), 250), 0.35f);
}

}  // namespace Corvane::Content::Recipes
