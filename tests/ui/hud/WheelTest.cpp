/*
 * Turns, drags and scrolls the power plant's wheel and compares the plant's own data with what the
 * read-out shows and with the messages recorded on the way. A test changes the plant's definition
 * on the board before Begin, then selects the plant so that the wheel's panel is its own, and from
 * there reads the live plant through Plant(). The read-out counts in tens with a decimal comma, so
 * a production of 45 reads 4,5.
 */
#include "engine/canvas/Image.h"
#include "engine/platform/Input.h"
#include "framework/ColorManager.h"
#include "support/HudTest.h"
#include "ui/RetinaUi.h"
#include "ui/info/PowerAdjuster.h"

namespace Corvane::Testing {
namespace {

class Wheel : public HudTest {
protected:
    const std::string figure = "PowerPlantInfoPanel/Adjuster/ReadOut/Value";

    // This name hides the recorder of messages inherited from BoardTest, which is why the tests
    // spell out BoardTest::Record. It reaches the definition on the board, not the plant in play.
    static ProducerDefinition& Record(const TestLevel& board) {
        return dynamic_cast<ProducerDefinition&>(*board.At(plant));
    }
    ProducerDefinition& Plant() const { return At<IProducer>(plant).Data(); }
    Color32 Lamp() const { return Element(figure + "/Lamp").GetComponent<Image>()->color; }
};

TEST_F(Wheel, OnlyThePlayersTurnChangesAPlant) {
    constexpr Point other{5, 10};
    TestLevel board = Hamlet(75, 20).Plant(other, 30);
    // Here the wheel's place and the plant's setting differ, so that reading one back into the other would show.
    Record(board).SetMaxProduction(60);
    Begin(board);
    const auto& changes = BoardTest::Record<NValueAdjusterChanged>();

    // 75 percent of a maximum of 60 is 45, hence 4,5. Were the wheel's 45 written back as a
    // percentage, the share checked at the end would be 0.45 and not 0.75.
    Select(plant);
    EXPECT_EQ(Reading(figure), "4,5");
    Select(other);
    Do("wheel 100");
    EXPECT_EQ(Reading(figure), "10");
    EXPECT_EQ(At<IProducer>(other).Data().Production(), 100);
    EXPECT_FALSE(changes.back().binary);

    // Counted after the player's own turn: selecting the first plant again and resizing the screen
    // must add no message.
    const std::size_t heard = changes.size();
    Select(plant);
    Do("resize 1024 768");
    EXPECT_EQ(Plant().ProductionPercentage(), 0.75f);
    EXPECT_EQ(changes.size(), heard);
}

TEST_F(Wheel, ReadsInTensAndLeavesTheCameraAlone) {
    Begin(Hamlet(50, 20));
    Select(plant);
    const auto& moves = BoardTest::Record<NCameraPositionChange>();
    // Nothing is written as the large digit, where the figures stand, and only ten takes the middle.
    const std::tuple<int, const char*, const char*> cases[] = {{100, "10", ""}, {73, "7,3", "7"}, {70, "7,0", "7"},
                                                               {0, "0", "0"},   {5, "0,5", "0"},  {6, "0,6", "0"}};
    for (const auto& [value, reading, digit] : cases) {
        TurnWheel(game, value);
        EXPECT_NEAR(Plant().Production(), value, 1e-3);
        EXPECT_EQ(Reading(figure), reading);
        EXPECT_EQ(Reading(figure + "/Face/Main"), digit) << value;
    }
    // With no moves recorded the body never runs, so front() is not called on an empty list.
    for (const auto& move : moves) EXPECT_EQ(move.cameraPosition, moves.front().cameraPosition);

    PlexaTime::Pause();
    const Vec2 middle = game.PointOfUi("PowerPlantInfoPanel/Adjuster/Scroll View/Viewport");
    game.Drag(middle, middle + Vec2{0, 100});
    // Still the 6 of the last case above, so the order of the cases matters here.
    EXPECT_NEAR(Plant().Production(), 6, 1e-3);
}

TEST_F(Wheel, ASwitchSnapsToOffOrOn) {
    const TestLevel board = Hamlet(25, 10);
    Record(board).SetUserEditable(false);
    Begin(board);
    Select(plant);
    const auto& changes = BoardTest::Record<NValueAdjusterChanged>();
    const auto word = [] { return Reading("PowerPlantInfoPanel/Adjuster/ReadOut/OnOff"); };
    EXPECT_EQ(word() + Reading(figure), "On2,5");

    // 60 and 40 lie on either side of the point where the switch tips over.
    TurnWheel(game, 60);
    EXPECT_TRUE(Plant().On());
    TurnWheel(game, 40);
    EXPECT_FALSE(Plant().On());
    EXPECT_EQ(word(), "Off");
    EXPECT_EQ(Lamp(), game.Modules().colors->black);
    EXPECT_TRUE(changes.back().binary && changes.back().value == 0);

    // It has snapped all the way back, so a short turn is not enough.
    const Vec2 middle = game.PointOfUi("PowerPlantInfoPanel/Adjuster/Scroll View/Viewport");
    game.Drag(middle, middle + Vec2{0, 30});
    EXPECT_FALSE(Plant().On());
    // Off is kept apart from the setting: the 25 percent the board began with outlasts the
    // switching.
    EXPECT_EQ(Plant().ProductionPercentage(), 0.25f);
}

// While the info panel slides away the wheel is closed but still in sight.
TEST_F(Wheel, KeepsToTheScreensEdgeWhenClosedToo) {
    Begin(Hamlet(50, 20));
    Select(plant);
    auto& wheel = *Scenes::FindComponent<PowerAdjuster>();
    RectTransform& place = RectTransform::Of(wheel.Object());
    for (const bool open : {true, false}) {
        wheel.isOpen = open;
        // Pushed off its place in both rounds, so that the wheel has to be brought back within the
        // one frame that follows.
        place.SetAnchoredPosition({40, 0});
        game.Frames(1);
        EXPECT_EQ(place.AnchoredPosition(), Vec2(RetinaUi::LeftMargin() * RetinaUi::ScaleFactor(), 0)) << open;
    }
}

TEST_F(Wheel, ABrokenPlantShowsItAndCannotBeSwitchedOn) {
    const TestLevel board = Hamlet(25, 10);
    Record(board).SetUserEditable(false);
    Begin(board);
    const auto& icons = BoardTest::Record<NEntityNotification>();
    Break(plant);
    game.Wait(1);
    EXPECT_EQ(std::ranges::count(icons, EntityNotificationType::BREAKDOWN, &NEntityNotification::type), 1);
    EXPECT_EQ(std::ranges::count(icons, EntityNotificationType::PRODUCER, &NEntityNotification::type), 0);
    Select(plant);
    // A turn to 60 is enough to switch on a working plant, so 100 leaves no doubt that the
    // breakdown holds it off.
    TurnWheel(game, 100);
    EXPECT_FALSE(Plant().On());
}

TEST_F(Wheel, ANotchOfTheMouseWheelIsOnePercentOrTheWholeSwitch) {
    constexpr Point switched{5, 10};
    const TestLevel board = Hamlet(50, 20).Plant(switched, 30);
    dynamic_cast<ProducerDefinition&>(*board.At(switched)).SetUserEditable(false);
    Begin(board);
    const auto scroll = [this](float notches) {
        InputQueue::Get().Scroll(game.PointOfUi("PowerPlantInfoPanel/Adjuster/Scroll View/Viewport"), notches);
        game.Frames(2);
    };

    Select(plant);
    // Negative notches raise the output, and each case goes on from the one before: 50 to 53, then
    // 52, then 132 held at 100, then 99.
    for (const auto& [notches, production] : {std::pair{-3.0f, 53}, {1, 52}, {-80, 100}, {1, 99}}) {
        scroll(notches);
        EXPECT_NEAR(Plant().Production(), production, 1e-3);
    }
    PlexaTime::Pause();
    // Without the pause these five notches would bring the plant down to 94.
    scroll(5);
    PlexaTime::Start();
    EXPECT_NEAR(Plant().Production(), 99, 1e-3);
    TurnWheel(game, 20);
    EXPECT_NEAR(Plant().Production(), 20, 1e-3);

    Select(switched);
    // A whole notch throws the switch, 1 to off and -1 to on. A notch of 0.4 is too little, and so
    // is a second one after it.
    for (const auto& [notches, on] : {std::pair{0.4f, true}, {0.4f, true}, {1, false}, {-1, true}}) {
        scroll(notches);
        EXPECT_EQ(At<IProducer>(switched).Data().On(), on);
    }
}

TEST_F(Wheel, TheLampFlashesFasterTheFurtherTheFrequencyStrays) {
    Begin(Hamlet(20, 20));
    Select(plant);
    const auto& flashes = BoardTest::Record<NFlashingWarning>();
    // Counts only flashes without an owner, and only those in the four seconds after the turn,
    // since the count before is taken once the wheel has been set.
    const auto flashesAt = [&](int value) {
        TurnWheel(game, value);
        const auto before = std::ranges::count(flashes, nullptr, &NFlashingWarning::owner);
        game.Wait(4);
        return std::ranges::count(flashes, nullptr, &NFlashingWarning::owner) - before;
    };
    const SceneObject& arrow = Element(figure + "/Arrow");

    EXPECT_EQ(flashesAt(22), 0);
    EXPECT_EQ(Lamp(), game.Modules().colors->green);
    EXPECT_FALSE(IsShown(arrow));

    const auto slow = flashesAt(14);
    // Needed for the comparison below: twice zero is zero, and a single flash at 90 would then
    // pass as faster.
    EXPECT_GT(slow, 0);
    EXPECT_TRUE(IsShown(arrow) && arrow.Up().y > 0.99f);
    EXPECT_GT(flashesAt(90), 2 * slow);
    EXPECT_TRUE(IsShown(arrow) && arrow.Up().y < -0.99f);
}

}  // namespace
}  // namespace Corvane::Testing
