/*
 * Plays small hand-made levels and checks how the balance of the grid turns into progress, hints,
 * stars and score, how the stock of parts is counted, and how the weather moves production and
 * demand. The tests build a TestLevel, start it, send commands through the Messenger or let time
 * pass, and then compare the state of the modules with the messages collected in Heard lists. A
 * Heard list counts from where it is declared, so its place before or after the start of the level
 * matters to the expected sizes.
 */
#include "LevelInPlay.h"
#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/IProducer.h"
#include "framework/localization/Loc.h"
#include "level/CurrencyManager.h"
#include "level/WeatherManager.h"
#include "messages/GameFlags.h"
#include "simulation/Simulator.h"

namespace Corvane::Testing {
namespace {

using Score = LevelInPlay;
using Stock = LevelInPlay;
using Weather = LevelInPlay;
using enum CurrencyType;

TEST_F(Score, BuildingALineAndBalancingItWins) {
    TestLevel level = TestLevel().Plant(plant, 5).House(house, 20);
    level.level->FindCurrency(TRANSMISSION_TOWER_SMALL)->SetAmount(3);
    level.level->levelData.threeStarTime = 11;
    level.level->levelData.twoStarTime = 30;
    const Heard<NGameOver> wins;
    Begin(level);

    game.Wait(1);
    for (int x = 3; x <= 5; ++x) {
        Messenger::Dispatch(CConnectCable{.coord = {x, 2}, .mode = GenericStatus::ADD, .entity = &At({x - 1, 2})});
    }
    // The loop adds towers at x = 3, 4 and 5, each joined to the cell on its left; the house is
    // then joined to the last of them.
    Messenger::Dispatch(CConnectCable{.coord = house, .mode = GenericStatus::CONNECT, .entity = &At({5, 2})});
    game.Wait(1);
    EXPECT_EQ(Progress(), 0);
    SetProduction(23);
    game.Wait(11);

    ASSERT_EQ(wins.size(), 1);
    // The clock runs for 2 s before production is raised to 23 for a demand of 20. Progress then
    // fills at 0.1 a second, so the win comes at about 12 s, past the three-star limit of 11 and
    // within the 30 for two stars.
    EXPECT_NEAR(wins[0].time, 12, 0.04);
    EXPECT_EQ(wins[0].stars, 2);
    // A fifth of the time that brings the score down to its minimum, and three towers at 2 % each.
    EXPECT_NEAR(wins[0].score, (10000 + 0.8 * 990000) * 0.94, 700);
    EXPECT_TRUE(PlexaTime::paused());

    // Pressing play after the win must not announce it a second time.
    PressPlay();
    game.Frames(5);
    EXPECT_EQ(wins.size(), 1);
}

TEST_F(Score, EachKindOfTroubleSlowsProgressAndHasItsHint) {
    struct Case {
        TestLevel level;
        float changePerSecond;
        int hint;
    };
    // The second plant and house have a line of their own in row 5, so one circuit can be in
    // trouble independently of the other.
    const auto twoVillages = [](float first, float second) {
        return Village(first).Plant({2, 5}, second).House({4, 5}, 20).Line({2, 5}, {4, 5});
    };
    const Case cases[] = {
        {Village(24, 20), 0.1f, 0},
        {Village(15, 20), 0, 2015},
        {Village(31, 20), 0, 2016},
        {Village(80, 20), -0.7f * 0.142f, 2016},
        {twoVillages(20, 42), 0, 2016},
        {twoVillages(4, 44), -0.2f * 0.142f, 2014},
        {Village().Plant({9, 9}, 10), -0.2f * 0.142f, 2016},
        {Village(40, 40), -0.03f, 2013},
        {TestLevel().Plant(plant, 40).House({4, 2}, 40).Line(plant, {4, 2}), -0.03f, 2012},
        {Village(40, 40).House({9, 9}, 0), -0.06f, 2011},
        {TestLevel(), -0.06f, 0},
    };
    const Heard<NScoreUpdated> updates;
    for (int row = 0; const auto& [level, changePerSecond, hint] : cases) {
        SCOPED_TRACE(++row);
        Begin(level);
        game.Frames(2);
        const auto condition =
            GridCondition::Of(*game.Modules().entities, game.Modules().simulator->GetCircuitMonitor());
        // The change of one frame is scaled up to a second: 0.1 a second is about 0.0017 in a
        // frame.
        EXPECT_NEAR(condition.ProgressChange(10, 1.0f / 60) * 60, changePerSecond, 0.0005);
        EXPECT_EQ(updates.back().hint, hint ? Loc::Get(hint) : "");
        // Progress stops at zero even in the rows whose change is negative.
        EXPECT_GE(Progress(), 0);
    }
}

TEST_F(Score, TheHintKeepsUpWithTheCountTheLanguageAndARetry) {
    const Heard<NScoreUpdated> updates;
    const auto hint = [&] {
        game.Frames(2);
        return updates.back().hint;
    };
    Begin(TestLevel().Plant(plant, 15).House({3, 2}, 5).House({2, 3}, 5).House({1, 2}, 5));
    EXPECT_EQ(hint(), "3" + Loc::Get(2010));
    // Loading the current level again is the retry. The same three houses are without a line
    // afterwards, so the count has to be 3 again.
    Messenger::Dispatch(CLoadLevel{.type = GenericStatus::CURRENT});
    PressPlay();
    EXPECT_EQ(hint(), "3" + Loc::Get(2010));
    Connect(plant, {3, 2});
    EXPECT_EQ(hint(), "2" + Loc::Get(2010));
    Loc::Load(SystemLanguage::Spanish);
    // Loc::Get now returns the Spanish text, so this holds only if the hint was put together again
    // after the change of language.
    EXPECT_EQ(hint(), "2" + Loc::Get(2010));
}

TEST_F(Stock, IsAnnouncedSpentAndRefunded) {
    TestLevel level = Village().Tower({9, 9}, EntityTypes::MediumTower).Transformer({9, 5}).Transformer({9, 7});
    level.level->levelData.currencies = {
        {WORKER, 3}, {TRANSMISSION_TOWER_SMALL, 0}, {TRANSMISSION_TOWER_MEDIUM, 5}, {TRANSFORMER, 1}};
    const Heard<CSetEntityBuildSize> sizes;
    const Heard<NCurrencyUpdated> updates;
    Load(level);
    // Loading announces each of the four currencies in the level's list once.
    EXPECT_EQ(updates.size(), 4);
    // There are no small towers in stock but five medium ones, so medium becomes the size to
    // build.
    EXPECT_EQ(sizes.back().size, EntityType::MEDIUM);

    constexpr int most = std::numeric_limits<int>::max();
    const std::pair<CUpdateCurrency, int> steps[] = {
        {{GenericStatus::SPEND, WORKER, 4}, 3},     {{GenericStatus::SPEND, WORKER, 3}, 0},
        {{GenericStatus::SET, WORKER, most}, most}, {{GenericStatus::ADD, WORKER, 1}, most},
        {{GenericStatus::SET, WORKER, -2}, 0},      {{GenericStatus::ADD, TRANSMISSION_TOWER_LARGE, 1}, 0},
    };
    for (const auto& [command, amount] : steps) {
        Messenger::Dispatch(command);
        EXPECT_EQ(Messenger::Ask(QCurrencyAvailable{command.type}).amount, amount);
    }
    // Four announcements come from loading and four from the six steps. Spending 4 out of 3 is
    // refused and stays silent.
    EXPECT_EQ(updates.size(), 8) << "A command that has no effect is not announced";

    Delete({9, 9});
    Delete({9, 5});
    // Deleting in the editor refunds nothing: the transformer at {9, 5} raised the stock from 1 to
    // 2, and the one at {9, 7} leaves it there.
    GameFlags::InEditor() = true;
    Delete({9, 7});
    EXPECT_EQ(game.Modules().currency->GetNumCurrency(TRANSMISSION_TOWER_MEDIUM), 6);
    EXPECT_EQ(game.Modules().currency->GetNumCurrency(TRANSFORMER), 2);
}

TEST_F(Weather, MovesSunWindAndHeatingButNeitherWaterNorSteadyHouses) {
    TestLevel level = Village();
    level.Add<ProducerDefinition>(EntityTypes::SolarPlant, {10, 10}).SetMaxProduction(50);
    level.Add<ProducerDefinition>(EntityTypes::WindPlant, {10, 5}).SetMaxProduction(40);
    auto& heated = level.Add<ConsumerDefinition>(EntityTypes::SmallHouse, {5, 10});
    heated.SetMaxConsumption(20);
    heated.SetUseWeather(true);
    level.level->startWeather = {10, 10, 80, 80, 8, 8};
    const auto figures = [&] {
        const auto output = [&](Point cell) { return At<IProducer>(cell).Data().Production(); };
        const auto demand = [&](Point cell) { return At<IConsumer>(cell).Data().Consumption(); };
        return std::vector{output({10, 10}), output({10, 5}), demand({5, 10}), output(plant), demand(house)};
    };
    const auto near = [](std::vector<float> wanted) { return testing::Pointwise(testing::FloatNear(0.01f), wanted); };
    Begin(level);
    // The solar plant gives 80 % of 50, which is 40. The last two figures belong to the village
    // and must be the same in both weathers.
    EXPECT_THAT(figures(), near({40, 20, 5, 20, 20}));

    const Heard<NWeatherUpdated> draws;
    game.Wait(3);
    game.Modules().weather->SetWeather({-20, -20, 10, 10, 14, 20});
    EXPECT_THAT(figures(), near({5, 40, 20, 20, 20}));
    PlexaTime::Pause();
    game.Wait(3);
    EXPECT_EQ(draws.size(), 1);
    PlexaTime::Start();
    // Three seconds had passed before the pause and the paused ones do not count, so 2.1 more
    // reach the five. Had SetWeather restarted the count, there would be no second draw yet.
    game.Wait(2.1);
    EXPECT_EQ(draws.size(), 2) << "New ranges do not restart the five seconds";
}

}  // namespace
}  // namespace Corvane::Testing
