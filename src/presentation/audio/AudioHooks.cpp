/*
 * Subscribes to game messages in the constructor and turns them into calls on AudioManager. Hooks
 * made with Always run at any time, while those made with InLevel do nothing unless isInLevel is
 * set, which OnLevelStart and OnLevelEnd switch. Those two also fade the SFX and Amb buses through
 * the Transition routine, and members carry bus volumes from one level to the next. Cables under
 * tension are kept in tensionedCables, so that each sound is started once and can be stopped when
 * its cable is removed, overloads or the level ends.
 */
#include "presentation/audio/AudioHooks.h"

#include "engine/audio/AudioComponents.h"
#include "engine/platform/Time.h"
#include "entities/behaviours/CableBehaviour.h"
#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/IProducer.h"
#include "level/WeatherData.h"
#include "messages/CircuitMessages.h"
#include "messages/EntityMessages.h"
#include "messages/GuidanceMessages.h"
#include "messages/LevelMessages.h"
#include "messages/UIMessages.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/Sounds.h"

namespace Corvane::Managers {
namespace {

constexpr float fadeInSeconds = 3;
constexpr float fadeOutSeconds = 1.2f;
// UnMuteSounds treats a saved volume below this as off, and starts no fade if both are.
constexpr float silent = 0.01f;

// A null entity still makes its sound, tied to no object.
void PlayOn(Sounds::Name event, const IGameEntityBehaviour* entity) {
    AudioManager::PlaySound(event, entity ? &entity->Object() : nullptr);
}

// Of all entities, only plants, houses and towers have these sounds.
void PlayOnTile(Sounds::Name event, const IGameEntityBehaviour* entity) {
    using enum EntityType;
    // A null entity maps to the enum's zero value, so Data() is not called through a null pointer.
    const EntityType kind = entity ? entity->Data().BaseType() : EntityType{};
    if (kind == PRODUCER || kind == CONSUMER || kind == CABLE) PlayOn(event, entity);
}

void SetVolume(AudioBus* bus, float volume) {
    if (bus) bus->SetRuntimeVolume(volume);
}

// Without a bus this reads as full volume, so a value saved before there is a mixer later restores
// 1 and not silence.
float ConfiguredVolume(const AudioBus* bus) {
    return bus ? bus->Volume() : 1;
}

}  // namespace

// The hook is copied into the listener, since the caller's lambda is gone by the time a message
// arrives.
template <class Message, class Hook> void AudioHooks::Always(Hook hook) {
    Messenger::AddListener<Message>(this, [hook](const Message& msg) { hook(msg); });
}

// The flag is read when a message arrives, not when the hook is added, so one registration serves
// every level.
template <class Message, class Hook> void AudioHooks::InLevel(Hook hook) {
    Always<Message>([this, hook](const Message& msg) {
        if (isInLevel) hook(msg);
    });
}

AudioHooks::AudioHooks() {
    Always<NLevelLoaded>([this](auto&) { OnLevelStart(); });
    Always<NLevelBeforeUnloading>([this](auto&) { OnLevelEnd(); });
    Always<NGameOver>(OnGameOver);
    InLevel<NWeatherEffectsUpdated>(OnWeather);
    HookBoard();
    HookNotifications();
    HookInterface();
}

void AudioHooks::HookBoard() {
    InLevel<NPlacedEntity>([](auto& msg) { PlayOnTile(Sounds::dropTile, msg.entity); });
    InLevel<NRemovedEntity>([this](auto& msg) {
        PlayOn(Sounds::deleteTile, msg.entity);
        // Entities of any kind come through here; for one that isn't in the list of tensioned
        // cables this does nothing.
        RemoveOverloadCable(msg.entity->Object());
    });
    InLevel<NEntityConnectedToCircuit>([](auto& msg) { PlayOnTile(Sounds::connectLine, msg.entity); });
    InLevel<NEntityDisconnectedFromCircuit>([](auto& msg) { PlayOnTile(Sounds::disconnectLine, msg.entity); });
    InLevel<NBreakDownEntity>([](auto& msg) { PlayOnTile(Sounds::lineBroken, msg.entity); });
    InLevel<NOverloadedEntity>([this](auto& msg) {
        PlayOn(Sounds::lineBroken, msg.entity);
        RemoveOverloadCable(msg.entity->Object());
    });
    InLevel<NTensionUpdated>([this](auto& msg) { OnTension(msg); });
    InLevel<CSelectEntity>([](auto& msg) {
        if (msg.byUser) PlayOnTile(Sounds::dropTile, msg.entity);
    });
    // Not tied to isInLevel, so production values sent before OnLevelStart has run are passed on
    // too.
    Always<NProductionChanged>(OnProductionChanged);
    Always<NConsumerHappynessChanged>([](auto& msg) {
        if (msg.entity)
            AudioManager::SetParameter(Sounds::cityStatus, "Happiness", msg.value, msg.entity->AudioHolder());
    });
}

void AudioHooks::HookNotifications() {
    InLevel<NNotificationAppear>([](auto& msg) { PlayOn(Sounds::popupNegative, msg.entity); });
    InLevel<NNotificationOpen>([](auto& msg) { PlayOn(Sounds::popupOpen, msg.entity); });
    InLevel<NHouseWindowUpdated>([](auto& msg) {
        if (msg.percentage >= 1) PlayOn(Sounds::popupPositive, msg.entity);
    });
    InLevel<NRepairJobUpdated>(OnRepairJob);
    Always<NFlashingWarning>([](auto& msg) { AudioManager::PlaySound(Sounds::warning, msg.owner); });
}

void AudioHooks::HookInterface() {
    Always<NGUIButtonClick>([](auto&) { AudioManager::PlaySound(Sounds::click); });
    Always<NNotEnoughCurrency>([](auto&) { AudioManager::PlaySound(Sounds::error); });
    Always<NUnlockLevelButton>([](auto& msg) {
        // Sequences count from 0 and the sound names from 1: sequence 0 plays
        // "SFX/UI/Level-Unlock_01". The joined string is a temporary that lives until the call
        // returns.
        AudioManager::PlaySound(std::string(Sounds::levelUnlock) + std::to_string(msg.sequence + 1));
    });
    InLevel<CShowTextBox>([](auto&) { AudioManager::PlaySound(Sounds::textBox); });
    InLevel<NValueAdjusterChanged>([this](auto& msg) { OnAdjusterChanged(msg); });
    // The parameter is a tenth of the frequency, so 50 Hz is passed as 5.
    InLevel<NHzUpdated>([](auto& msg) { AudioManager::SetParameter(Sounds::mainsHum, "Hz", msg.hz / 10); });
    InLevel<NTriggerProgressAudio>([](auto& msg) { AudioManager::SetParameter(Sounds::progress, "Value", msg.value); });
    Always<NEnterPanel>([this](auto& msg) {
        if (msg.type != UIPanelType::MENU_PAUSE) return;
        SaveVolumes();
        TransitionSound(SFXVolume, 0, 0);
    });
    Always<NExitPanel>([this](auto& msg) {
        if (msg.type == UIPanelType::MENU_PAUSE) TransitionSound(0, SFXVolume, 0);
    });
}

void AudioHooks::OnLevelStart() {
    isInLevel = true;
    tensionedCables.clear();
    UnMuteSounds();
    // Undoes the 0 that OnLevelEnd puts on this bus. On the first level it applies the member's
    // initial value of 1.
    SetVolume(AudioManager::Buses().SFXLevelsController, LevelsVolume);
    AudioManager::PlaySound(Sounds::mainsHum);
    AudioManager::PlaySound(Sounds::progress);
    // The ambience never stops; between levels its bus is silent.
    if (std::exchange(ambIsPlaying, true)) return;
    for (Sounds::Name loop : {Sounds::countryside, Sounds::wind, Sounds::rain, Sounds::snow})
        AudioManager::PlaySound(loop);
}

void AudioHooks::OnLevelEnd() {
    // Read before the bus is set to 0, because OnLevelStart puts this value back.
    LevelsVolume = ConfiguredVolume(AudioManager::Buses().SFXLevelsController);
    SetVolume(AudioManager::Buses().SFXLevelsController, 0);
    isInLevel = false;
    // A fade-in that outlasted the fade-out would leave the level sounding on the map.
    StopRoutines(this);
    // Has to follow StopRoutines, which would otherwise cancel this fade-out as well.
    MuteSounds();
    // References that read null are skipped, because StopSound takes a null object to mean
    // everywhere.
    for (; !tensionedCables.empty(); tensionedCables.pop_back())
        if (SceneObject* cable = tensionedCables.back()) AudioManager::StopSound(Sounds::tension, cable);
    // A repair that the level's end cuts short would otherwise go on hammering in the next level.
    AudioManager::StopSound(Sounds::repairing);
}

void AudioHooks::SaveVolumes() {
    SFXVolume = ConfiguredVolume(AudioManager::Buses().SFXController);
    AmbVolume = ConfiguredVolume(AudioManager::Buses().AmbController);
}

void AudioHooks::MuteSounds() {
    SaveVolumes();
    TransitionSound(SFXVolume, 0, fadeOutSeconds);
}

void AudioHooks::UnMuteSounds() {
    if (SFXVolume >= silent || AmbVolume >= silent) TransitionSound(0, SFXVolume, fadeInSeconds);
}

// The routine is started under this object, which is what lets OnLevelEnd cancel a running fade
// with StopRoutines.
void AudioHooks::TransitionSound(float start, float end, float duration) {
    StartRoutine(this, Transition(start, end, duration));
}

// Each pass sets both buses and then waits a frame. It is static and takes its values by copy, so
// later changes to the saved volumes don't bend a fade under way.
Routine AudioHooks::Transition(float start, float end, float duration) {
    for (float t = 0; t < 1; co_await NextFrame()) {
        // A 3 second fade at 0.3 seconds a frame moves t by 0.1 each pass. The clamp makes the
        // last pass land exactly on the end volume, and a duration of 0 goes there at once without
        // a division.
        t = duration > 0 ? std::min(t + Time::Delta() / duration, 1.0f) : 1;
        SetVolume(AudioManager::Buses().SFXController, Lerp(start, end, t));
        SetVolume(AudioManager::Buses().AmbController, Lerp(start, end, t));
    }
}

void AudioHooks::AddOverloadCable(SceneObject& cable) {
    // A cable already listed is left alone, so repeated tension updates don't start its sound
    // again.
    if (std::ranges::count(tensionedCables, &cable, &Ref<SceneObject>::Get) > 0) return;
    AudioManager::PlaySound(Sounds::tension, &cable);
    tensionedCables.emplace_back(cable);
}

void AudioHooks::RemoveOverloadCable(SceneObject& cable) {
    if (std::erase(tensionedCables, &cable) > 0) AudioManager::StopSound(Sounds::tension, &cable);
}

void AudioHooks::OnTension(const NTensionUpdated& msg) {
    SceneObject& cable = msg.cable->Object();
    // The negated test also catches NaN, which ends the sound just as 0 and negative values do.
    if (!(msg.newvalue > 0)) return RemoveOverloadCable(cable);
    AddOverloadCable(cable);
    AudioManager::SetParameter(Sounds::tension, "Tension", msg.newvalue, &cable);
}

void AudioHooks::OnAdjusterChanged(const NValueAdjusterChanged& msg) {
    if (msg.binary) {
        const bool on = msg.value == 1;
        // The exchange stores the new state and returns the old one, so a repeated message is
        // silent. The state begins as off, so a first message of off is silent too.
        if (std::exchange(lastPowerValueBool, on) != on)
            AudioManager::PlaySound(on ? Sounds::switchOn : Sounds::switchOff);
    } else {
        // Movement is heard in steps of a hundredth: going from 0.501 to 0.504 stays on step 50
        // and is silent, while 0.506 rounds to 51 and clicks.
        const int step = RoundToInt(msg.value * 100);
        if (std::exchange(lastPowerValue, step) != step) AudioManager::PlaySound(Sounds::wheelStep);
    }
}

void AudioHooks::OnProductionChanged(const NProductionChanged& msg) {
    if (!msg.entity) return;
    // The unit brings each kind of plant to its own scale: 200 from water and 20 from sun both
    // arrive as 2, while wind is passed unscaled. Other kinds set nothing.
    const auto set = [&](Sounds::Name generator, float unit) {
        AudioManager::SetParameter(generator, "Production", msg.production / unit, msg.entity->AudioHolder());
    };
    const EntityType kind = EntityTypeHelper::GetProductionType(msg.entity->Data().Type());
    if (kind == EntityType::WIND) set(Sounds::windPlant, 1);
    if (kind == EntityType::SUN) set(Sounds::solarPlant, 10);
    if (kind == EntityType::WATER) set(Sounds::hydroPlant, 100);
}

void AudioHooks::OnGameOver(const NGameOver& msg) {
    if (msg.status != GenericStatus::WON) return;
    AudioManager::PlaySound(msg.stars == 3 ? Sounds::levelPerfect : Sounds::levelCompleted);
    // Reached only after a win. OnLevelStart plays the progress sound again for the next level.
    AudioManager::SetParameter(Sounds::progress, "Value", 0);
    AudioManager::StopSound(Sounds::progress);
}

void AudioHooks::OnRepairJob(const NRepairJobUpdated& msg) {
    if (msg.status == GenericStatus::END) {
        AudioManager::StopSound(Sounds::repairing);
        AudioManager::PlaySound(Sounds::repairClick);
    } else if (msg.status == GenericStatus::BEGIN) {
        AudioManager::PlaySound(Sounds::repairClick);
        PlayOn(Sounds::repairing, msg.entity);
    }
}

// Weather that is off gets intensity 0 and its loop is not stopped, because OnLevelStart starts
// the loops only once and a stopped one would stay silent in later levels.
void AudioHooks::OnWeather(const NWeatherEffectsUpdated& msg) {
    constexpr float coldest = -20;
    const bool raining = msg.lightRainEnabled || msg.heavyRainEnabled;
    const bool snowing = msg.lightSnowEnabled || msg.heavySnowEnabled;
    // Shifts the scale so that the coldest value becomes 0: a temperature of 15 is passed as 35,
    // and -20 as 0.
    AudioManager::SetParameter(Sounds::countryside, "Temperature", msg.weatherData->temperature - coldest);
    AudioManager::SetParameter(Sounds::rain, "Intensity", raining ? msg.rainIntensity : 0);
    AudioManager::SetParameter(Sounds::wind, "Intensity", msg.windEnabled ? msg.windIntensity : 0);
    AudioManager::SetParameter(Sounds::snow, "Intensity", snowing ? msg.snowIntensity : 0);
}

}  // namespace Corvane::Managers
