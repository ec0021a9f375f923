/*
 * Checks the game's sound at three depths: the requests that messages cause, the samples that come
 * out of a played level, and the sounds of the bank by themselves. The fixture writes each request
 * to the mixer into one string, which After() clears before it dispatches a message, so a test can
 * compare exactly what that message caused. For the samples the host has to record, and Listen()
 * cuts a second out of that recording for the measuring functions.
 */
#include "content/sounds/SoundBank.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "entities/EntityManager.h"
#include "entities/behaviours/CableBehaviour.h"
#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/IProducer.h"
#include "level/WeatherData.h"
#include "messages/CircuitMessages.h"
#include "messages/EntityMessages.h"
#include "messages/GuidanceMessages.h"
#include "messages/UIMessages.h"
#include "play/script/Script.h"
#include "presentation/audio/AudioManager.h"
#include "support/LogCapture.h"
#include "support/TestLevel.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <complex>

namespace Corvane {
namespace {

using testing::HasSubstr;
using Testing::TestLevel;

// A plant at (2, 2) feeds a house at (6, 2).
class Audio : public testing::Test, public Owner {
protected:
    Audio() {
        // The listener joins after the start, so what the start itself requests isn't in the
        // string.
        game.Start();
        AudioMixer::Current()->OnRequest.Add(this, [this](const AudioRequest& request) {
            // The request's kind is the index, so the order here has to follow that of the
            // enumeration.
            constexpr const char* verbs[] = {"play", "stop", "set"};
            heard += fmt::format("{} {}", verbs[static_cast<int>(request.kind)], request.event);
            if (!request.parameter.empty()) heard += fmt::format(" {}={}", request.parameter, request.value);
            heard += request.object ? " there;" : ";";
        });
    }

    // The demand goes to the plant and the house alike, which lets a test choose how much the line
    // between them carries. The transformer at (9, 9) stands apart from that line.
    void Load(float demand = 20) {
        TestLevel level;
        level.Plant({2, 2}, demand).House({6, 2}, demand).Line({2, 2}, {6, 2}).Transformer({9, 9});
        level.level->levelData.perfectProgressTime = 600;
        ASSERT_TRUE(game.LoadText(level.Text()));
    }
    template <class T> T* At(Point cell) const { return game.Modules().entities->GetEntityAt<T>(cell); }
    // No frame runs between clearing and returning, so only requests made during the dispatch
    // itself are in the result.
    template <class Message> std::string After(const Message& message) {
        heard.clear();
        Messenger::Dispatch(message);
        return heard;
    }
    // The left channel of the next second, after half a second for things to settle.
    Samples Listen() {
        game.Wait(0.5);
        const std::size_t from = game.Host().recording.size();
        game.Wait(1);
        Samples left;
        // The two channels alternate, left first, so steps of two stay on the left as long as the
        // start is even.
        for (std::size_t i = from; i < game.Host().recording.size(); i += 2) left.push_back(game.Host().recording[i]);
        return left;
    }

    std::string heard;  // It outlasts the game, which stops its loops as it ends.
    Play::PlaySession game;
};

// The projection only ranks the samples, and the maximum comes back with its sign, hence the outer
// abs. There must be at least one sample.
float Peak(const Samples& samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// The largest step from one sample to the next, which is large for a crackle or a click and small for a hum.
float Roughness(const Samples& samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

// One term of a Fourier transform, divided by the number of samples so that lengths compare. A
// pure tone of amplitude 1 at that frequency gives about 0.5. Over one second, tones a whole
// number of hertz away cancel out, so 100 and 110 Hz are told apart.
double StrengthAt(const Samples& samples, double hz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i)
        sum += std::polar(1.0, 2 * pi * hz * double(i) / sampleRate) * double{samples[i]};
    return std::abs(sum) / double(samples.size());
}

TEST_F(Audio, MessagesBecomeRequestsThatTheBankKnows) {
    const Support::LogCapture log;
    Load();
    auto* plant = At<IProducer>({2, 2});
    auto* house = At<IConsumer>({6, 2});
    auto* tower = At<CableBehaviour>({4, 2});
    auto* transformer = At<ICircuitEntityBehaviour>({9, 9});
    WeatherData weather;
    weather.temperature = -5;
    using enum GenericStatus;

    // The messages are sent in the order of the list, and later rows rely on earlier ones. The
    // first tension starts the loop and sets it, the second only sets it, the overload stops it,
    // and a tension of 0 then finds nothing to stop. Likewise a switch set to 1 twice clicks once,
    // and a step from 0.2 to 0.202 is too small to be heard.
    const std::pair<std::string, std::string> cases[] = {
        {After(NGUIButtonClick{}), "play SFX/UI/Click;"},
        {After(NPlacedEntity{tower}), "play SFX/Tiles/DropTile there;"},
        {After(NEntityConnectedToCircuit{tower}), "play SFX/Tiles/ConnectLine there;"},
        {After(NEntityConnectedToCircuit{transformer}), ""},
        {After(NEntityDisconnectedFromCircuit{tower}), "play SFX/Tiles/DisconnectLine there;"},
        {After(NTensionUpdated{tower, 0, 0.25f}),
         "play SFX/Tiles/Tension there;set SFX/Tiles/Tension Tension=0.25 there;"},
        {After(NTensionUpdated{tower, 0, 0.5f}), "set SFX/Tiles/Tension Tension=0.5 there;"},
        {After(NOverloadedEntity{tower}), "play SFX/Tiles/LineBroken there;stop SFX/Tiles/Tension there;"},
        {After(NTensionUpdated{tower, 0, 0}), ""},
        {After(NProductionChanged{plant, 40}), "set SFX/Generators/Hydro Production=0.4 there;"},
        {After(NConsumerHappynessChanged{house, 1}), "set SFX/UI/Notification/City-Status Happiness=1 there;"},
        {After(NNotificationAppear{house}), "play SFX/UI/Notification/Popup/Negative there;"},
        {After(NNotificationOpen{house}), "play SFX/UI/Notification/Popup/Open there;"},
        {After(NHouseWindowUpdated{house, 0.9f}), ""},
        {After(NHouseWindowUpdated{house, 1}), "play SFX/UI/Notification/Popup/Positive there;"},
        {After(CShowTextBox{}), "play SFX/UI/Tick 1;"},
        {After(NValueAdjusterChanged{1, true}), "play SFX/UI/Power Setting/Binary-On;"},
        {After(NValueAdjusterChanged{1, true}), ""},
        {After(NValueAdjusterChanged{0, true}), "play SFX/UI/Power Setting/Binary-Off;"},
        {After(NValueAdjusterChanged{0.2f, false}), "play SFX/UI/Power Setting/Steps;"},
        {After(NValueAdjusterChanged{0.202f, false}), ""},
        {After(NHzUpdated{50}), "set SFX/UI/Power Meter/Feedback Hz=5;"},
        {After(NRepairJobUpdated{tower, BEGIN}),
         "play SFX/UI/Notification/Repair-Click;play SFX/UI/Notification/Repair-In-Progress there;"},
        {After(NRepairJobUpdated{tower, END}),
         "stop SFX/UI/Notification/Repair-In-Progress;play SFX/UI/Notification/Repair-Click;"},
        {After(NWeatherEffectsUpdated{
             .weatherData = &weather, .rainIntensity = 1, .snowIntensity = 1, .lightSnowEnabled = true}),
         "set Amb/General Temperature=15;set Amb/Rain Intensity=0;set Amb/Wind Intensity=0;set Amb/Snow Intensity=1;"},
        {After(NTriggerProgressAudio{0.5f}), "set SFX/UI/Progress Value=0.5;"},
        {After(NNotEnoughCurrency{}), "play SFX/UI/Error;"},
        {After(NUnlockLevelButton{9}), "play SFX/UI/Level-Unlock_010;"},
        {After(NFlashingWarning{}), "play SFX/UI/Power Meter/Warning;"},
    };
    for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);
    // From here on only a part of the requests is compared, so others from the same dispatch don't
    // matter.
    EXPECT_THAT(After(CSelectEntity{house, true}), HasSubstr("play SFX/Tiles/DropTile there;"));
    // The tower is deleted after its last use, as the pointer may not outlive this.
    EXPECT_THAT(After(CDeleteEntity{tower}), HasSubstr("play SFX/Tiles/DeleteTile there;"));
    EXPECT_THAT(After(NGameOver{.stars = 2, .status = WON}),
                HasSubstr("play SFX/UI/Level-Completed;set SFX/UI/Progress Value=0;stop SFX/UI/Progress;"));
    EXPECT_THAT(After(NGameOver{.stars = 3, .status = WON}), HasSubstr("play SFX/UI/Level-Completed-Perfect;"));
    // This board's plant uses the hydro sound only, so the other generators are asked for directly
    // to have the bank checked for them too.
    for (const char* generator : {"SFX/Generators/Wind", "SFX/Generators/Solar"})
        AudioManager::SetParameter(generator, "Production", 1);
    EXPECT_THAT(log.problems, Not(HasSubstr("sound bank")));

    // A name that is missing does reach the log, which shows that the check above could have
    // failed.
    AudioManager::PlaySound("SFX/Unheard");
    EXPECT_THAT(log.problems, HasSubstr("The sound bank lacks SFX/Unheard"));
    EXPECT_TRUE(AudioManager::Buses().MXController && AudioManager::Buses().DXController);
}

TEST_F(Audio, ABoardComesAndGoesInSilenceButForItsLoops) {
    Load();
    // Loading a board puts entities down and connects them, yet the sounds of building by hand
    // must not come with it.
    EXPECT_THAT(heard, AllOf(HasSubstr("play SFX/Generators/Hydro there;"), HasSubstr("City-Status there;"),
                             HasSubstr("play Amb/Rain;"), Not(HasSubstr("SFX/Tiles"))));
    EXPECT_THAT(After(CUnloadLevel{}),
                AllOf(HasSubstr("stop SFX/Generators/Hydro there;"),
                      HasSubstr("stop SFX/UI/Notification/City-Status there;"), Not(HasSubstr("SFX/Tiles"))));

    // The level was left while it was still fading in.
    game.Wait(3);
    EXPECT_EQ(AudioManager::Buses().AmbController->Gain(), 0);
    EXPECT_EQ(AudioManager::Buses().SFXLevelsController->Gain(), 0);
}

TEST_F(Audio, APlayedLevelIsHeardAndFollowsTheGrid) {
    // Recording has to be on before the first Listen(), and it goes on to the end of the test.
    game.Host().RecordAudio();
    // A demand of 4 leaves room for a surplus: the 0.24 set below stands for a production of 24,
    // which is 20 above it.
    Load(4);
    Play::RunScriptText(game, "play\nwait 3");
    const Samples balanced = Listen();
    EXPECT_GT(Peak(balanced), 0.01f);

    // Twenty too much is 51 Hz, which bends the hum's strongest overtone from 100 to 110 Hz.
    At<IProducer>({2, 2})->Data().SetProductionPercentage(0.24f);
    const Samples surplus = Listen();
    // Comparing both ways shows that the overtone has moved, not merely that a second one has
    // joined it.
    EXPECT_GT(StrengthAt(balanced, 100), 4 * StrengthAt(balanced, 110));
    EXPECT_GT(StrengthAt(surplus, 110), 4 * StrengthAt(surplus, 100));

    // The heavy load strains the line, and the script waits up to 30 seconds for the tension that
    // makes it crackle.
    Load(90);
    Play::RunScriptText(game, "play\nwait-entity 4 2 tension > 0.5 30");
    EXPECT_GT(Roughness(Listen()), 3 * Roughness(balanced));
    game.Wait(6);
    // This is the whole recording, not just the last second: no moment of it may reach full scale,
    // where it would clip.
    EXPECT_LT(Peak(game.Host().recording), 1);

    AudioListener::SetVolume(0);
    game.Wait(0.5);
    EXPECT_EQ(Peak(Listen()), 0);
}

TEST(SoundBank, LoopsHaveNoSeamAndOtherSoundsNoClick) {
    for (const SoundEvent& event : Content::SoundBank()) {
        const Samples samples = event.synthesize();
        if (event.loop) {
            // In a loop the first sample follows the last, so that step may be no larger than the
            // steps within, give or take a hundredth. With a largest step of 0.05, the seam may be
            // 0.0505.
            EXPECT_LT(std::abs(samples.front() - samples.back()), 1.01f * Roughness(samples)) << event.name;
        } else {
            // A sound that plays once has to begin and end close to 0, or the jump from and to
            // silence clicks.
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.002f) << event.name;
        }
    }
}

}  // namespace
}  // namespace Corvane
