/*
 * Plays small levels and checks what their events do to the board and which messages they send.
 * Some tests schedule an event at a percentage of progress, begin the level and let game time
 * pass, while others run an event at once through Fire. Heard listeners have to exist before the
 * event runs, as they keep only messages sent after they were made. Cells, times and rates build
 * on the Village of the base fixture.
 */
#include "LevelInPlay.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/SwedenBehaviour.h"
#include "level/CurrencyManager.h"
#include "level/events/EventCardEvent.h"
#include "level/events/GuidanceEvents.h"
#include "level/events/SimpleEvents.h"
#include "level/events/TornadoEvent.h"
#include "messages/GuidanceMessages.h"

namespace Corvane::Testing {
namespace {

using testing::HasSubstr;

class LevelEvents : public LevelInPlay {
public:
    // Fires an event as the time line would.
    template <class Event> void Fire(Event event) {
        event.Init(game.Modules(), nullptr);
        event.Activate();
    }

    // The event's 2 seconds cover the whole way from one tile to the other, so three tiles in a
    // row are struck about a second apart.
    static TestLevel WithTornado(Point from, Point to) {
        TestLevel level = Village();
        auto& tornado = level.Schedule<TornadoEvent>(10);
        tornado.fromTile = from;
        tornado.toTile = to;
        tornado.tornadoDuration = 2;
        return level;
    }
    static auto Tornadoes() { return std::ranges::count(Scenes::Roots(), "Tornado", &SceneObject::name); }
    // Runs the first entry directly, whatever the progress, so the loaded level needs at least
    // one.
    void FireAgain() { Levels().CurrentLevel()->timeLine.TimeLineEntries().front()->Fire(); }
};

TEST_F(LevelEvents, TheTimeLineFiresInTheDirectionsThatAnEntryAsksFor) {
    struct Case {
        float time;
        bool repeat, rising, falling;
        std::vector<int> firings;  // So far: after rising past 10 %, after falling back, and after rising again.
    };
    // With a rise, a fall and a new rise, a repeating entry for both directions counts 1, 2, 3,
    // while without repeat it stays at 1. The entry at 0 percent is not heard on any leg.
    const Case cases[] = {
        {10, false, true, false, {1, 1, 1}}, {10, true, true, false, {1, 1, 2}}, {10, false, false, true, {0, 1, 1}},
        {10, false, true, true, {1, 1, 1}},  {10, true, true, true, {1, 2, 3}},  {0, true, true, false, {0, 0, 0}},
    };
    TestLevel level = Village();
    for (int row = 0; const Case& c : cases) {
        // Each entry's row number travels as the currency type of its button message, so that
        // expectFirings can tell the entries apart.
        level.Schedule<ToggleCableButtonEvent>(c.time).type = static_cast<CurrencyType>(++row);
        TimeLineEntry& entry = *level.level->timeLine.TimeLineEntries().back();
        std::tie(entry.repeat, entry.activateWithProgress, entry.activateWithStagnation) =
            std::tie(c.repeat, c.rising, c.falling);
    }
    Begin(level);
    const Heard<CToggleCableButton> fired;
    const auto expectFirings = [&](std::size_t leg) {
        for (int row = 0; const Case& c : cases) {
            const auto mark = static_cast<CurrencyType>(++row);
            EXPECT_EQ(std::ranges::count(fired, mark, &CToggleCableButton::type), c.firings[leg]) << row << ' ' << leg;
        }
    };
    PlayUntilProgress(0.12f);
    expectFirings(0);
    // Too much power makes progress fall; half a second is enough to take it from 12 back past 10
    // percent.
    SetProduction(100);
    game.Wait(0.5);
    expectFirings(1);
    SetProduction(20);
    PlayUntilProgress(0.12f);
    expectFirings(2);
}

TEST_F(LevelEvents, EveryKindFiresFromALevelText) {
    // Made before the load because the announcement comes while the level loads and not when it
    // plays.
    const Heard<CAddTimelineEventcard> announced;
    const Heard<CTriggerEventcard> cards;
    const Heard<CShowTextBox> boxes;
    const Heard<CUpdateTappMarker> taps;
    const Heard<CUpdateSwipeMarker> swipes;
    const Heard<CToggleCableButton> buttons;
    const Heard<NEntityNotification> icons;
    ASSERT_TRUE(game.LoadText(Files::Read("tests/fuzz/corpus/level/every-event.json").value()));
    EXPECT_THAT(log.text, HasSubstr("loaded"));
    EXPECT_EQ(announced.size(), 1);
    EXPECT_TRUE(cards.empty());

    PressPlay();
    PlayUntilProgress(0.5f);
    EXPECT_THAT(log.text, HasSubstr("fired"));
    EXPECT_TRUE(PlexaTime::paused());
    EXPECT_TRUE(buttons.at(0).hide);
    EXPECT_EQ(At<SwedenBehaviour>({4, 3}).Data().Consumption(), 25);
    EXPECT_NEAR(At<IConsumer>(house).Data().Consumption(), 45, 0.01) << "Three quarters from 30 to 50, by the cold";
    const auto happy = std::ranges::find(icons, EntityNotificationType::HAPPY, &NEntityNotification::type);
    EXPECT_TRUE(happy != icons.end() && happy->entity == &At(house));
    EXPECT_EQ(cards.at(0).evt->text, "Its file is too large.");
    EXPECT_EQ(boxes.at(0).entity, &At(house));
    EXPECT_EQ(taps.at(0).targetVector, Vec3(1, 0, 2));
    EXPECT_EQ(swipes.at(0).uiElement, Scenes::Find("UI/ScreenSpace"));
    EXPECT_FALSE(taps.at(1).show || swipes.at(1).show);
    for (const Point cell : {Point{5, 2}, plant, Point{3, 2}}) EXPECT_TRUE(IsBroken(cell)) << cell.ToString();
}

TEST_F(LevelEvents, ThoseWithoutATargetDoNothing) {
    // The tiles differ in both column and row, so the scheduled tornado is reported, and passing
    // its 10 percent later makes no funnel.
    Begin(WithTornado({3, 2}, {5, 3}));
    EXPECT_THAT(log.problems, HasSubstr("tornado tiles not in line"));
    const Heard<NBreakDownEntity> breakdowns;
    const Heard<CShowTextBox> boxes;
    const Heard<CTriggerEventcard> cards;
    TextboxEvent box;
    box.PointAt("UI/Nowhere");
    Fire(box);
    Fire(EventCardEvent());
    Fire(BreakDownEvent());
    Fire(SetConsumptionEvent());
    Fire(UpdateSwedenValuesEvent());
    PlayUntilProgress(0.2f);
    EXPECT_EQ(breakdowns.size() + boxes.size() + cards.size(), 0);
    EXPECT_EQ(Tornadoes(), 0);
}

TEST_F(LevelEvents, ABrokenTowerIsMendedAndLinkedAgain) {
    TestLevel level = Village();
    auto& breakdown = level.Schedule<BreakDownEvent>(50);
    breakdown.tile = {4, 2};
    breakdown.duration = 2;
    const auto workers = [&] { return game.Modules().currency->GetNumCurrency(CurrencyType::WORKER); };
    Begin(level);
    PlayUntilProgress(0.5f);
    // 1.9 and then 2.1 seconds lie on either side of the repair's 2, during which one of the ten
    // workers is away.
    game.Wait(1.9);
    EXPECT_TRUE(IsBroken({4, 2}));
    EXPECT_EQ(workers(), 9);
    game.Wait(0.2);
    EXPECT_FALSE(IsBroken({4, 2}));
    EXPECT_EQ(workers(), 10);
    // Mending does not restore the cables, so progress has kept falling, to about 0.29. At a tenth
    // a second the rest takes some 7.1 seconds, within the 8 allowed below.
    EXPECT_NEAR(Progress(), 0.5 - 2.1 * 0.0994, 0.01);

    Connect({4, 2}, {3, 2});
    Connect({4, 2}, {5, 2});
    EXPECT_TRUE(game.WaitUntil([&] { return game.Won(); }, 8));
}

TEST_F(LevelEvents, TheTowerWhoseLossHurtsMostIsBroken) {
    // Adds a second way from the plant to the house by (2, 4), so that losing one way does not cut
    // the house off.
    const auto ring = [](float load) { return Village(load, load).Line(plant, {2, 4}).Line({2, 4}, house); };
    const std::pair<TestLevel, Point> cases[] = {
        {Village(), {5, 2}},  // The house's only one.
        {ring(20), {3, 2}},   // The busier one at the plant.
        // A plant whose towers could not stand in for each other counts half, so the small plant's tower goes.
        {ring(40).Plant({6, 0}, 2).Line({6, 0}, house), {6, 1}},
    };
    for (const auto& [level, victim] : cases) {
        Begin(level);
        const Heard<NBreakDownEntity> breakdowns;
        Fire(AdvancedBreakDownEvent());
        ASSERT_EQ(breakdowns.size(), 1);
        EXPECT_EQ(breakdowns[0].entity->Data().Coord(), victim);
    }
}

TEST_F(LevelEvents, AnEntityIsChosenByFilterAndNearnessToTheCamera) {
    // The focus is a place in the world and not a cell: (12, 12) lies nearer to it than (9, 9),
    // and the house of the village farther than both.
    struct Camera : ICameraFocus {
        Vec3 FocusPosition() const override { return {8, 0, 8}; }
    } camera;
    Load(Village().House({9, 9}, 5, EntityTypes::LargeHouse).Transformer({12, 12}));
    const auto choose = [&](EntityType filter) {
        return GetEntityHelper(*game.Modules().entities, &camera)
            .GetEntity(filter, GetEntityHelper::SelectionMode::CLOSEST_TO_CAMERA);
    };
    EXPECT_EQ(choose({}), &At({12, 12}));
    EXPECT_EQ(choose(EntityType::SMALL), &At({12, 12})) << "What has no size passes a filter of size";
    EXPECT_EQ(choose(EntityType::CONSUMER), &At({9, 9}));
    EXPECT_EQ(choose(EntityTypes::SmallHouse), &At(house));
    EXPECT_EQ(choose(EntityTypes::WindPlant), nullptr);
}

TEST_F(LevelEvents, ATornadoBreaksCellAfterCellAndBlowsOut) {
    Begin(WithTornado({5, 2}, {3, 2}));
    PlayUntilProgress(0.1f);
    game.Wait(0.9);
    EXPECT_TRUE(IsBroken({5, 2}) && !IsBroken({4, 2}));
    game.Wait(0.2);
    EXPECT_TRUE(IsBroken({4, 2}) && !IsBroken({3, 2}));
    EXPECT_NEAR(Scenes::Find("/Tornado")->Position().x, At({4, 2}).Object().Position().x, 0.15);
    // The funnel needs 2 seconds for its way and is gone after about 6, so it still stands at 5.9
    // and not at 6.1. The plant next in line stays whole, since the way ends at toTile.
    game.Wait(4.8);
    EXPECT_TRUE(IsBroken({3, 2}) && !IsBroken(plant));
    EXPECT_EQ(Tornadoes(), 1);
    game.Wait(0.2);
    EXPECT_EQ(Tornadoes(), 0);
}

// Again from its first cell at once, where the new funnel stands, and not a cell's time later.
TEST_F(LevelEvents, ATornadoThatFiresAgainBreaksItsFirstCellAtOnce) {
    Begin(WithTornado({5, 2}, {4, 2}));
    const Heard<QRepairRequest> breaks;
    PlayUntilProgress(0.1f);
    game.Wait(3);
    ASSERT_EQ(breaks.size(), 2u);
    FireAgain();
    game.Frames(2);
    ASSERT_EQ(breaks.size(), 3u);
    EXPECT_EQ(breaks.back().entity, &At({5, 2}));
}

TEST_F(LevelEvents, ATornadoThatFiresAgainReplacesItselfAndEndsWithItsLevel) {
    Begin(WithTornado({3, 5}, {3, 7}));
    PlayUntilProgress(0.1f);
    game.Wait(5);
    FireAgain();
    // Now 6.5 seconds after the first firing, when the first funnel would have gone, and 1.5 into
    // the second, which is three quarters of the way from row 5 to row 7, at 6.5.
    game.Wait(1.5);
    ASSERT_EQ(Tornadoes(), 1) << "The first one's wait must not end the second";
    EXPECT_NEAR(Scenes::Find("/Tornado")->Position().z, 6.5 - 8, 0.05);

    game.Wait(1);
    Load(Village());
    EXPECT_EQ(Tornadoes(), 0);
    // Outlasts the second funnel's time, so that a wait left over from the unloaded level would
    // come due here.
    game.Wait(4);
}

}  // namespace
}  // namespace Corvane::Testing
