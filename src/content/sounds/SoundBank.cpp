/*
 * Describes the sounds of the game as events: a name, a bus, a volume and a function that makes
 * the samples when called. Building the list synthesizes nothing. Loops may also carry a
 * parameter, whose curves set loudness and speed while they play. BuildAudioScene creates the
 * buses that the events name and hands the list to the mixer, so bus names must agree in both
 * places.
 */
#include "content/sounds/SoundBank.h"

#include "content/sounds/Recipes.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Scene.h"
#include "presentation/audio/Sounds.h"

namespace Corvane::Content {
namespace {

using namespace Engine;
using namespace Recipes;
using Recipe = std::function<Wave()>;

// The interface is heard at all times, the board only in a level, and the ambience fades with the effects.
constexpr const char* interface = "UI";
// A path: "Levels" is a child of "SFX" in the tree that BuildAudioScene makes.
constexpr const char* board = "SFX/Levels";
constexpr const char* ambience = "Amb";

// The events are told apart by a number from 1 to 10 after the name, so a player of these sounds
// must stay in that range.
constexpr int unlockChimes = 10;

// The recipe is copied into the function, so it can run long after this returns. Normalizing
// brings each result to a peak of 1, which makes the volumes comparable whatever the recipe mixes.
SoundEvent Once(Sounds::Name name, const char* bus, float volume, Recipe recipe, float minSeconds = 0.04f) {
    return {.name = std::string(name),
            .bus = bus,
            .synthesize = [recipe] { return recipe().Normalize().samples; },
            .volume = volume,
            .minSeconds = minSeconds};
}

// Sets only the flag and the parameter. The recipe itself has to end where it begins, or the seam
// is heard.
SoundEvent Looped(Sounds::Name name, const char* bus, float volume, Recipe recipe, SoundParameter parameter = {}) {
    SoundEvent event = Once(name, bus, volume, std::move(recipe));
    event.loop = true;
    event.parameter = std::move(parameter);
    return event;
}

// Steep at the start and flatter towards 1, so that light weather can already be heard.
SoundParameter Intensity() {
    return {"Intensity", 0, Curve{{{0, 0, 2, 2}, {1, 1, 0.4f, 0.4f}}}};
}

// A generator is silent at rest, and at `full` loudest and fastest.
SoundParameter Production(float full) {
    // The slope is divided by `full`, so the curve keeps its shape for any plant: 0.02 for 100,
    // 0.2 for 10. Until a value is set it stands at a third. Speed runs from 0.85 at rest to 1.15.
    return {"Production", full / 3, Curve{{{0, 0, 2 / full, 2 / full}, {full, 1}}},
            Curve::Linear(0, 0.85f, full, 1.15f)};
}

// In tens of hertz. The hum bends far more than the grid does, and speaks up when it is out of tune.
SoundParameter Frequency() {
    // At 5.2, which is 52 Hz, the grid is 4 percent too fast, but the hum plays 20 percent faster
    // and at twice the loudness it has at 5.
    return {"Hz", 5, Curve{{{4.8f, 1}, {5, 0.5f}, {5.2f, 1}}}, Curve::Linear(4.8f, 0.8f, 5.2f, 1.2f)};
}

std::vector<SoundEvent> InterfaceSounds() {
    std::vector<SoundEvent> sounds{
        Once(Sounds::click, interface, 0.35f, [] { return Knock(Note(3)); }),
        Once(
            Sounds::error, interface, 0.4f,
            [] {
                return Phrase({-4, -6}, 0.11f, 0.25f);
            },
            0.25f),
        Once(Sounds::textBox, interface, 0.25f, [] { return Phrase({7}, 0, 0.3f); }),
        Once(Sounds::switchOn, interface, 0.4f,
             [] {
                 // On rises from step 0 to 3. Off falls from 0 to -2 after a lower knock, so the
                 // two can be told apart by ear.
                 return Knock(200).Add(Phrase({0, 3}, 0.06f, 0.3f), 0.6f);
             }),
        Once(Sounds::switchOff, interface, 0.4f,
             [] {
                 return Knock(160).Add(Phrase({0, -2}, 0.06f, 0.3f), 0.6f);
             }),
        Once(Sounds::wheelStep, interface, 0.12f, [] { return Wave::Pluck(0.035f, Note(8)); }),
        Once(Sounds::levelCompleted, interface, 0.55f, [] { return Fanfare(false); }),
        Once(Sounds::levelPerfect, interface, 0.6f, [] { return Fanfare(true); }),
    };
    // Each function takes its own copy of the number, which is gone when it runs. The chimes climb
    // one step of the scale at a time.
    for (int number = 1; number <= unlockChimes; ++number)
        sounds.push_back(Once(std::string(Sounds::levelUnlock) + std::to_string(number), interface, 0.45f,
                              [number] { return Chime(number); }));
    return sounds;
}

// Each plant passes Production the value at which it is loudest: 100 for wind, 10 for sun, 1 for
// water. These must follow the units in which the parameter is set. The city murmurs loudest at a
// happiness of 0 and drops to 0.4 at 1. The countryside is full from 32, or 12 degrees, and down
// to a tenth at 16, or -4.
std::vector<SoundEvent> LevelSounds() {
    return {
        Once(Sounds::dropTile, board, 0.7f, [] { return Knock(Note(-3)); }),
        Once(Sounds::deleteTile, board, 0.6f, Crumble),
        Once(
            Sounds::connectLine, board, 0.45f,
            [] {
                // Good news rises and bad news falls: connecting climbs 0, 3, 5, while
                // disconnecting goes down 3, 0, -2. The popups below do the same.
                return Phrase({0, 3, 5}, 0.05f, 0.5f);
            },
            0.2f),
        Once(
            Sounds::disconnectLine, board, 0.45f,
            [] {
                return Phrase({3, 0, -2}, 0.06f, 0.4f);
            },
            0.2f),
        Once(Sounds::lineBroken, board, 0.9f, Zap, 0.2f),
        Once(
            Sounds::popupNegative, board, 0.3f,
            [] {
                return Phrase({1, -1}, 0.09f, 0.35f);
            },
            0.6f),
        Once(
            Sounds::popupPositive, board, 0.35f,
            [] {
                return Phrase({5, 7}, 0.08f, 0.6f);
            },
            0.6f),
        Once(
            Sounds::popupOpen, board, 0.3f, [] { return Wave::Glide(0.12f, Note(0), Note(5)).Strike(0.01f); }, 0.2f),
        Once(Sounds::repairClick, board, 0.4f, [] { return Knock(420).Add(Knock(560), 1, 0.08f); }),
        Once(
            Sounds::warning, board, 0.1f, [] { return Wave::Pluck(0.25f, Note(4), 0.1f); }, 0.9f),
        Looped(Sounds::repairing, board, 0.35f, Hammering),
        Looped(Sounds::tension, board, 0.8f, Crackle,
               {"Tension", 0, Curve::Linear(0, 0.15f, 1, 1), Curve::Linear(0, 0.8f, 1, 1.3f)}),
        Looped(Sounds::mainsHum, board, 0.06f, MainsHum, Frequency()),
        Looped(Sounds::progress, board, 0.16f, Shimmer, {"Value", 0, Curve::Linear(0, 0, 1, 1)}),
        Looped(Sounds::cityStatus, board, 0.05f, Murmur,
               {"Happiness", 0.5f, Curve::Linear(0, 1, 1, 0.4f), Curve::Linear(0, 0.8f, 1, 1.2f)}),
        Looped(Sounds::windPlant, board, 0.25f, Blades, Production(100)),
        Looped(Sounds::solarPlant, board, 0.025f, Inverter, Production(10)),
        Looped(Sounds::hydroPlant, board, 0.2f, Spillway, Production(1)),
        // In degrees over -20: the birds fall silent in a frost.
        Looped(Sounds::countryside, ambience, 0.1f, Countryside,
               {"Temperature", 32, Curve::EaseInOut(16, 0.1f, 32, 1)}),
        Looped(Sounds::wind, ambience, 0.28f, Wind, Intensity()),
        Looped(Sounds::rain, ambience, 0.2f, Rain, Intensity()),
        Looped(Sounds::snow, ambience, 0.12f, Snow, Intensity()),
    };
}

void BuildAudioScene() {
    SceneObject& root = SceneObject::Create("Audio");
    for (const char* bus : {"SFX", "UI", "Amb", "MX", "DX"}) root.AddChild(bus).AddComponent<AudioBus>();
    // Needs "SFX" from the loop above, as it is looked up by name.
    root.Find("SFX")->AddChild("Levels").AddComponent<AudioBus>();
    // Comes last, when all buses are in the tree.
    root.AddComponent<AudioMixer>(SoundBank());
}

}  // namespace

std::vector<SoundEvent> SoundBank() {
    std::vector<SoundEvent> bank = InterfaceSounds();
    std::ranges::move(LevelSounds(), std::back_inserter(bank));
    return bank;
}

void RegisterAudioScene() {
    Scenes::Register("Audio", BuildAudioScene);
}

}  // namespace Corvane::Content
