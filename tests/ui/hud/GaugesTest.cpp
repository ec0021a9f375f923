/*
 * Checks what the HUD tells the player about the running level: the frequency meter, the progress
 * bar, clock and score, the hint, the build sizes and the panel of a tower. Most tests begin a
 * small hamlet, change its entities or send a score report, and then read texts, places and
 * colours from the scene. The reports sent by hand stand beside those of the running game, so
 * where frames pass between sending and reading matters.
 */
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "entities/EntityManager.h"
#include "framework/ColorManager.h"
#include "framework/D.h"
#include "level/ScoreManager.h"
#include "play/script/Scoreboard.h"
#include "support/HudTest.h"
#include "ui/hud/HzMeter.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Gauges : public HudTest {
protected:
    // Gives the places of the arrows that are switched on, as shares of the meter's width from 0
    // to 1. They are sorted because the order of the arrows in the scene says nothing about their
    // places.
    static std::vector<float> Arrows() {
        std::vector<float> places;
        for (const SceneObject* arrow : Element("HzMeter/Arrows").Children()) {
            if (arrow->ActiveSelf()) places.push_back(arrow->GetComponent<RectTransform>()->AnchorMin().x);
        }
        std::ranges::sort(places);
        return places;
    }
    static std::string SizeButton(const char* name) {
        return std::string("DefaultPanel/CableSize/LayoutElement/") + name;
    }
};

TEST_F(Gauges, TheMeterHasAnArrowForEachRunningPlantAndEachHouse) {
    constexpr Point farPlant{5, 11}, farHouse{7, 11};
    Begin(Hamlet(0, 28).Plant(farPlant, 60).House(farHouse, 5).Line(farPlant, farHouse));
    game.Wait(2);
    const auto& bubbles = Scenes::FindComponent<HzMeter>()->spheres;
    const auto swell = [&](std::size_t i) { return bubbles[i]->LocalScale().x; };
    // The hamlet's plant gives nothing, so it and its house stand at 0. The far plant gives 60 to
    // a house that wants 5, so that pair stands at 1. The bubbles at both ends swell, while the
    // middle one rests.
    EXPECT_THAT(Arrows(), ElementsAre(0, 0, 1, 1));
    EXPECT_EQ(swell(0), 1);
    EXPECT_EQ(swell(bubbles.size() / 2), HzMeter::restingBubble);
    EXPECT_EQ(swell(bubbles.size() - 1), 1);

    Select(tower);
    game.Wait(0.5);
    EXPECT_EQ(swell(0), 1);
    // With a tower selected, only its own net counts for the bubbles, so the far pair's end comes
    // to rest.
    EXPECT_EQ(swell(bubbles.size() - 1), HzMeter::restingBubble);

    At<IProducer>(plant).Data().SetProductionPercentage(0.28f);
    Switch(farPlant, false);
    game.Wait(2);
    // At 28 % the hamlet's plant meets its house's need of 28, and both arrows move to the middle.
    // The far plant is off and loses its arrow, while its house, now without power, drops to 0.
    EXPECT_THAT(Arrows(), ElementsAre(0, FloatNear(0.5f, 0.01f), FloatNear(0.5f, 0.01f)));

    Begin(Hamlet(20, 20));
    // Arrows of the level before must not linger: one plant and one house are left.
    EXPECT_EQ(Arrows().size(), 2u);
}

// The demo's level comes while the game is being set up, and so before the meter has heard of the set-up.
TEST(DemoGauges, TheMeterShowsTheLevelThatCameWithTheSetUp) {
    const Play::PlaySession demo({.scene = "Demo"});
    ASSERT_EQ(demo.Seen().loads, 1);
    const auto& placed = demo.Modules().entities->Placed();
    const auto houses = std::ranges::count_if(
        placed, [](const IGameEntityBehaviour* entity) { return entity->Data().HasType(EntityType::CONSUMER); });
    // Without a house the comparison at the end would hold even for an empty meter.
    ASSERT_GT(houses, 0);
    std::ptrdiff_t arrows = 0;
    for (const SceneObject* arrow : Scenes::FindIncludingInactive("HzMeter/Arrows")->Children())
        arrows += arrow->ActiveSelf();
    // Running plants have arrows as well, so there may be more arrows than houses.
    EXPECT_GE(arrows, houses);
}

TEST_F(Gauges, TheBarAndTheClockFollowTheScore) {
    Begin(Hamlet(20, 20));
    const SceneObject& bar = Element("ProgressBar/Bar");
    const auto report = [](NScoreUpdated score) {
        // The flag is set here so that the reports below need to name just the values they are
        // about.
        score.isActive = true;
        Messenger::Dispatch(score);
    };

    // The sparks fly from 15 pixels right of and above the cap's lower right corner, wherever the cap is.
    const auto sparksBeyondTheCap = [] {
        const Rect cap = EventSystem::ScreenRectOf(RectTransform::Of(Element("ProgressBar/Cap")));
        return Vec2{Element("ProgressBar/Sparks").Position()} - Vec2{cap.max.x, cap.min.y};
    };

    report({.progress = 0.25f, .delta = -1, .time = 70.4f, .stars = 1, .hint = "Mind the gap"});
    EXPECT_EQ(bar.LocalScale().x, 0.25f);
    // A quarter of 1280 pixels is 320, where the cap sits at the end of the bar. The negative
    // delta is what turns the bar red.
    EXPECT_NEAR(Element("ProgressBar/Cap").Position().x, 320, 1);
    EXPECT_EQ(Color32{bar.GetComponent<Image>()->color}, game.Modules().colors->red);
    EXPECT_EQ(Reading("DefaultPanel/Hint"), "Mind the gap");
    // The 70.4 seconds are cut to whole ones and shown as a minute and 10.
    EXPECT_EQ(Reading("TimeScore"), "01:10");
    EXPECT_FALSE(Element("TimeScore/Stars").Children()[1]->Find("Lit")->ActiveSelf());
    EXPECT_NEAR(glm::distance(sparksBeyondTheCap(), Vec2{15, 15}), 0, 0.01f);
    report({.progress = 0.75f, .delta = 1, .time = 71.4f});
    EXPECT_NEAR(glm::distance(sparksBeyondTheCap(), Vec2{15, 15}), 0, 0.01f);

    // The next level's first second ends in the same digit.
    report({.progress = std::nanf(""), .delta = 1, .time = 0.1f});
    // A progress that is not a number has to give an empty bar, as a scale of NaN would spoil the
    // bar and all that is placed by it.
    EXPECT_EQ(bar.LocalScale().x, 0);
    EXPECT_FALSE(IsShown("DefaultPanel/Hint"));
    EXPECT_EQ(Reading("TimeScore"), "00:00");
    // This report names no stars, and the default lights the third one, which shows that lost
    // stars come back.
    EXPECT_TRUE(Element("TimeScore/Stars").Children()[2]->Find("Lit")->ActiveSelf());

    PlexaTime::Pause();
    report({.progress = 0.9f});
    // While the clock is stopped the bar ignores reports: it stays at 0 and does not go to 0.9.
    EXPECT_EQ(bar.LocalScale().x, 0);
}

TEST_F(Gauges, TheHintBlinksWhileThereIsOneEvenBesideALesson) {
    Begin(Hamlet(0, 20));
    const Image& sign = *Element("DefaultPanel/Hint/Icon").GetComponent<Image>();
    Messenger::Dispatch(CShowTextBox{.uiElement = &Element("DefaultPanel/HzMeter"), .text = "Watch the meter"});
    game.Wait(0.2);
    EXPECT_TRUE(IsShown("TutorialPanel/Textbox"));
    EXPECT_TRUE(IsShown("DefaultPanel/Hint"));
    EXPECT_NE(Reading("DefaultPanel/Hint"), "");

    std::vector<Color32> shades;
    // Six looks, a quarter of a second apart, must find exactly two shades: one would mean a
    // steady sign, and more would mean a gradual fade.
    for (int i = 0; i < 6; ++i) {
        if (std::ranges::find(shades, Color32{sign.color}) == shades.end()) shades.emplace_back(sign.color);
        game.Wait(0.25);
    }
    EXPECT_EQ(shades.size(), 2u);
}

// The score stands under the clock, clear of the wheel and readable at its largest.
TEST_F(Gauges, TheScoreIsShownBetweenTheClockAndTheWheel) {
    const auto placeOf = [](const char* path) { return EventSystem::ScreenRectOf(RectTransform::Of(Element(path))); };
    // Two rectangles are apart when one ends before the other begins on either axis; touching
    // edges still count as apart.
    const auto apart = [](const Rect& a, const Rect& b) {
        return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    };
    for (const auto& size : {glm::ivec2{1280, 720}, {1024, 768}, {1680, 720}}) {
        game.Host().screenSize = size;
        Begin(Hamlet(20, 20));
        // Selecting the plant brings up the wheel, which the score has to keep clear of.
        Select(plant);
        game.Wait(1);
        EXPECT_EQ(Reading("DefaultPanel/Score"), NumberText(game.Modules().scoreManager->Score()));
        // A score of zero would make the comparison above prove little.
        EXPECT_GT(game.Modules().scoreManager->Score(), 0);
        EXPECT_TRUE(apart(placeOf("DefaultPanel/Score"), placeOf("DefaultPanel/TimeScore")));
        EXPECT_TRUE(apart(placeOf("DefaultPanel/Score"), placeOf("PowerPlantInfoPanel/Adjuster/Card")));

        Messenger::Dispatch(NScoreUpdated{.isActive = true, .score = 1000000});
        // The layout is done at once, without running a frame in which the level could report its
        // own score over this one.
        Canvas::UpdateLayouts();
        Text& score = *Element("DefaultPanel/Score/Value").GetComponent<Text>();
        EXPECT_EQ(score.GetText(), "1000000");
        EXPECT_LE(score.Extent().x, score.GetRect().Size().x + 1);
        // The text may shrink to fit its box, but not below a size of 12.
        EXPECT_GE(score.ShownSize(), 12);
    }
}

TEST_F(Gauges, BuildSizesShowWhatTheLevelHasInStock) {
    const auto columnHeight = [] { return Element("DefaultPanel/CableSize").GetComponent<RectTransform>()->Size().y; };
    Begin(Hamlet(20, 20));
    game.Wait(0.5);
    // Two buttons with a stock of 1 each, read one after the other, and not a stock of eleven.
    EXPECT_EQ(Reading("DefaultPanel/CableSize"), "11");
    const float ofTwo = columnHeight();

    const auto& choices = Record<CSetEntityBuildSize>();
    SetStock(CurrencyType::TRANSMISSION_TOWER_MEDIUM, 0);
    game.TapUi(SizeButton("BtnMedium"));
    // With nothing in stock, a tap must not choose the size.
    EXPECT_TRUE(choices.empty());
    SetStock(CurrencyType::TRANSMISSION_TOWER_MEDIUM, 12);
    game.TapUi(SizeButton("BtnMedium"));
    EXPECT_EQ(choices.size(), 1u);
    EXPECT_EQ(Reading(SizeButton("BtnMedium")), "12");

    // Quick refusals leave it in its place, one step out of the column.
    for (int i = 0; i < 3; ++i) {
        // The next refusal comes while the button may still be moving. If it took the place of
        // that moment for its resting place, the shifts would add up and the distance of 30 below
        // would be lost.
        Messenger::Dispatch(NNotEnoughCurrency{.entityType = EntityType::MEDIUM});
        game.Frames(3);
    }
    game.Wait(0.5);
    EXPECT_NEAR(Element(SizeButton("BtnSmall")).Position().x - Element(SizeButton("BtnMedium")).Position().x, 30, 0.1);

    Messenger::Dispatch(CToggleCableButton{CurrencyType::TRANSFORMER, false});
    // Although it is sent with false, the message makes the column grow.
    EXPECT_GT(columnHeight(), ofTwo);

    const TestLevel bare = Hamlet(20, 20);
    // A level without any stock has no column at all, and the question about visible buttons is
    // answered with no.
    bare.level->levelData.currencies.clear();
    Begin(bare);
    EXPECT_EQ(columnHeight(), 0);
    EXPECT_FALSE(Messenger::Ask<QVisibleCableButtons>().value);
}

TEST_F(Gauges, OnlyASoundUnlockedTowerCanBeRemoved) {
    Begin(Hamlet(20, 20));
    At(tower).Data().SetLocked(true);
    Select(tower);
    EXPECT_TRUE(IsShown("CableInfoPanel/Locked"));
    EXPECT_FALSE(IsShown("CableInfoPanel/BtnDelete"));
    // The panel follows the lock while it is open.
    At(tower).Data().SetLocked(false);
    EXPECT_TRUE(IsShown("CableInfoPanel/BtnDelete"));
    EXPECT_FALSE(IsShown("CableInfoPanel/Locked"));
    // Locking works on the open panel just as unlocking does, without a new selection.
    At(tower).Data().SetLocked(true);
    EXPECT_TRUE(IsShown("CableInfoPanel/Locked"));

    Select(house);
    EXPECT_FALSE(IsShown("CableInfoPanel"));
    EXPECT_EQ(Reading("HouseInfoPanel"), "Cottage");

    // The lock is taken off first, so that the breakdown alone accounts for the missing button
    // below.
    At(tower).Data().SetLocked(false);
    Select(tower);
    EXPECT_TRUE(IsShown("CableInfoPanel/BtnDelete"));
    Break(tower);
    EXPECT_FALSE(IsShown("CableInfoPanel/BtnDelete") || IsShown("CableInfoPanel/Locked"));
}

}  // namespace
}  // namespace Corvane::Testing
