/*
 * Plays the tutorial lessons the way a player would, by following the hand, the swipe sign and the
 * text boxes, and checks that each lesson leads to its goal, copes with players who act on their
 * own, and cleans up after itself. The fixture starts the game; a test then opens a shipped level
 * or attaches a lesson to a hand-made one. Follow answers one hint at a time, and FollowToTheEnd
 * repeats it until no hint comes, so its step count shows how much guidance was left. Many lessons
 * stop the clock while they wait, which is why the tests also look at PlexaTime.
 */
#include "LevelInPlay.h"
#include "engine/canvas/EventSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "entities/behaviours/SwedenBehaviour.h"
#include "framework/localization/Loc.h"
#include "level/CurrencyManager.h"
#include "play/script/LevelPlay.h"
#include "simulation/Grid.h"
#include "ui/tutorial/Textbox.h"

namespace Corvane::Testing {
namespace {

class Lessons : public LevelInPlay {
public:
    Lessons() { game.Start(); }

    // Gives null when nothing of that name is found under the panel, which the tests read as the
    // hint not being shown.
    static SceneObject* Shown(const std::string& name) { return Scenes::Find("TutorialPanel/" + name); }
    static std::string BoxText() {
        return Shown("Textbox") ? Shown("Textbox")->GetComponent<Textbox>()->text->GetText() : "";
    }

    void Open(const std::string& name) {
        game.Load(name);
        Play::StartLevel(game);
    }
    // Attaches a lesson to a level before it is loaded. The level is changed through its pointer
    // and handed back, so the call can wrap a level that is built in place.
    static TestLevel Teaching(const char* tutorial, TestLevel level) {
        level.level->levelData.tutorialPrefab = tutorial;
        return level;
    }

    // Does the next thing that a text or a hand asks for, if any comes within a few seconds.
    bool Follow() {
        const auto anyHint = [] { return Shown("Textbox") || Shown("TappHinter") || Shown("SwipeHinter"); };
        // No hint within 6 s means that the lesson has nothing more to ask at present.
        if (!game.WaitUntil(anyHint, 6)) return false;
        game.Wait(0.5);
        // A card is answered first, because a hand or swipe sign is considered only when there is
        // no card to tap away.
        if (Play::TapAwayCard(game)) return true;
        if (const SceneObject* hand = Shown("TappHinter")) {
            game.Tap(hand->Position());
        } else {
            const Vec2 start = Shown("SwipeHinter")->Position();
            // The swipe starts on the sign itself and covers a quarter of the screen height.
            game.Drag(start, start + Vec2{0, Screen::Size().y / 4});
        }
        return true;
    }
    // Taps where the hand points. Wherever it goes next, it presses from the start there, and its ring has not yet
    // spread a good part of a second later.
    bool TapTheHandAndSeeItPressAfresh() {
        if (!game.WaitUntil([] { return Shown("TappHinter"); }, 6)) return false;
        game.Wait(0.5);
        game.Press(Shown("TappHinter")->Position());
        game.Release();
        for (int frame = 0; frame < 24; ++frame) {
            const SceneObject* hand = Shown("TappHinter");
            // A hand that has gone away is fine; one that is shown must keep its ring invisible
            // for all 24 frames.
            if (hand && hand->Find("Ring")->GetComponent<CanvasGroup>()->alpha > 0) return false;
            game.Frames(1);
        }
        return true;
    }
    // Counts the hints that were followed. The limit of 20 ends a lesson that would keep asking,
    // and a return also means that 6 s went by without a hint.
    int FollowToTheEnd() {
        int steps = 0;
        while (steps < 20 && Follow()) ++steps;
        return steps;
    }
    bool Wins() {
        return game.WaitUntil([&] { return game.Won(); }, 15);
    }
};

TEST_F(Lessons, OneTapAndOneSwipeWinTheFirstLevel) {
    Open("01_01_grunnleggende");
    EXPECT_EQ(FollowToTheEnd(), 2);
    EXPECT_TRUE(Wins());
}

// It is put in place whenever the camera moves, in each way that the camera moves in play, and at no other time.
TEST_F(Lessons, TheHandStaysOnItsPlantWhereverTheCameraGoes) {
    // The level is only loaded here, not started, so that the hand can be checked at the opening
    // too.
    game.Load("01_01_grunnleggende");
    const SceneObject& plant = At({20, 17}).Object();
    const auto offBy = [&](const char* when) {
        const SceneObject* hand = Shown("TappHinter");
        const Vec2 pixel = Camera::Main()->WorldToScreenPoint(plant.Position());
        // A hand that is absent counts as infinitely far off, so it fails the check instead of
        // being dereferenced.
        EXPECT_LT(hand ? glm::distance(Vec2(hand->Position()), pixel) : infinity, 0.5f) << when;
    };
    offBy("at the opening");
    Play::StartLevel(game);
    offBy("once it has begun");

    const Vec2 middle = Screen::Size() / 2.0f;
    game.Drag(middle, middle + Vec2{-200, 80}, 0.2);
    // Checked right after the quick drag, while the board is still gliding; the next check waits
    // until it has come to rest.
    offBy("as the board glides on after a drag");
    game.Wait(1.5);
    offBy("when the board rests");
    game.Pinch(middle, 1.4f);
    offBy("after a pinch");
    game.DoubleTap(middle + Vec2{-100, 0});
    // Long enough for the flight to the cell to have begun, but not for it to have ended.
    game.Wait(0.3);
    offBy("in flight to a cell");
    game.Wait(3);
    offBy("at the cell");

    RectTransform& hand = RectTransform::Of(*Shown("TappHinter"));
    // The hand is pushed aside while the camera rests. It must stay displaced for ten frames,
    // which shows that it is not placed anew in every frame; the change of screen size afterwards
    // has to bring it back.
    hand.SetAnchoredPosition(hand.AnchoredPosition() + Vec2{40, 0});
    game.Frames(10);
    EXPECT_GT(glm::distance(Vec2(hand.Object().Position()), Vec2(Camera::Main()->WorldToScreenPoint(plant.Position()))),
              40);
    game.Host().screenSize = {1024, 768};
    game.Frames(2);
    offBy("on a screen of another shape");
}

TEST_F(Lessons, TheHandGoesFromOneUnbalancedPlantToTheNext) {
    Open("01_02_tovara");
    for (const int demand : {20, 50}) {
        ASSERT_TRUE(Follow());
        // The hand withdraws once its plant is tapped. Setting the wheel to the demand and
        // deselecting lets it move on to the next plant.
        EXPECT_FALSE(Shown("TappHinter"));
        Play::TurnWheel(game, demand);
        Play::Deselect(game);
    }
    // Both plants are balanced by now, so no hint may be left, and the level is won without
    // further help.
    EXPECT_EQ(FollowToTheEnd(), 0);
    EXPECT_TRUE(Wins());
}

TEST_F(Lessons, TheHandLinksTheFirstHouseAndTakesDownATowerThatIsAstray) {
    Open("01_03_tutorial");
    // This line is built against the lesson before any hint is followed, so the four taps have to
    // include taking it down as well as linking the house.
    Play::TapLine(game, {4, 3}, {5, 3});
    for (int step = 0; step < 4; ++step) EXPECT_TRUE(TapTheHandAndSeeItPressAfresh()) << "step " << step;
    EXPECT_EQ(FollowToTheEnd(), 0);
    EXPECT_FALSE(At({4, 3}).GetGround());
    EXPECT_EQ(game.Modules().currency->GetNumCurrency(CurrencyType::TRANSMISSION_TOWER_SMALL), 6);
}

TEST_F(Lessons, TheTrippedTowerIsReplacedByFollowingTheHand) {
    Open("01_05_overlast");
    EXPECT_EQ(FollowToTheEnd(), 8);
    EXPECT_EQ(At({17, 19}).Data().Type(), EntityTypes::MediumTower);
    game.TapCell({16, 19});
    EXPECT_TRUE(Wins());
}

// A newcomer taps the pole while the lesson still holds it, and keeps it selected: once freed, its panel offers the
// removal under the hand.
TEST_F(Lessons, APoleSelectedWhileItIsLockedCanBeRemovedOnceTheLessonFreesIt) {
    Open("01_05_overlast");
    ASSERT_TRUE(Follow());
    game.TapCell({17, 19});
    EXPECT_TRUE(game.CanTouch("CableInfoPanel/Locked"));
    EXPECT_FALSE(game.CanTouch("CableInfoPanel/BtnDelete"));
    // The whole lesson takes 8 steps. One was followed above, and the player's own tap on the pole
    // stands in for another, which leaves 6.
    EXPECT_EQ(FollowToTheEnd(), 6);
    EXPECT_EQ(At({17, 19}).Data().Type(), EntityTypes::MediumTower);
}

TEST_F(Lessons, APlayerWhoRunsAheadOfTheOverloadLessonIsNotLockedOut) {
    Open("01_05_overlast");
    game.Wait(2);
    ASSERT_TRUE(PlexaTime::paused());
    // The player starts the clock while the lesson holds it still, and so gets ahead of its first
    // request.
    PlexaTime::Start();
    game.Wait(6);
    Follow();
    EXPECT_EQ(BoxText(), Loc::Get(3002));
    // The pole is removed without the hand's help. The lesson has to notice this and go on from
    // there to the medium tower.
    Delete({17, 19});
    EXPECT_EQ(FollowToTheEnd(), 5);
    EXPECT_EQ(At({17, 19}).Data().Type(), EntityTypes::MediumTower);
}

TEST_F(Lessons, ACardIsFollowedByAWordOnSpareLinesOrOnTheirLoad) {
    Open("01_07_utfall");
    Play::WaitForCard(game, 10);
    // The first card is followed by the text on spare lines, with the clock held until it is
    // answered.
    EXPECT_EQ(BoxText(), Loc::Get(3004));
    EXPECT_TRUE(PlexaTime::paused());
    Follow();
    Play::TapLine(game, {3, 4}, {3, 6});
    Play::TapLine(game, {4, 6}, {8, 4});
    Play::WaitForCard(game, 15);
    // This card brings no text, since the lines built above already carry the load.
    EXPECT_EQ(BoxText(), "") << "The spare line has kept the lights on";

    Play::WaitForCard(game, 15);
    game.TapCell({3, 4});
    Play::TurnWheel(game, 40);
    // The text on load comes only after the plant at {3, 4} is turned up to 40.
    EXPECT_EQ(BoxText(), Loc::Get(3005));
    Follow();
    Play::TapLine(game, {5, 2}, {4, 2});
    Play::TapLine(game, {5, 2}, {6, 2});
    game.TapCell({3, 4});
    Play::TurnWheel(game, 40);
    EXPECT_TRUE(Wins());
}

TEST_F(Lessons, TheTransformerIsPresentedOnceAfterTwoTowers) {
    for (const auto& [tutorial, text, stock] : {std::tuple{"Tutorial25", 3006, 1}, {"Tutorial26", 3007, 0}}) {
        Begin(Teaching(tutorial, TestLevel().Plant(plant, 0)));
        Build(EntityTypes::SmallTower, {3, 2}, plant);
        Delete({3, 2});
        Build(EntityTypes::SmallTower, {3, 2}, plant);
        // Two towers have been built by now but only one is standing, since the first was deleted.
        // The lesson goes by towers that stand, so it stays quiet.
        EXPECT_EQ(BoxText(), "");
        Build(EntityTypes::SmallTower, {4, 2}, {3, 2});
        EXPECT_EQ(BoxText(), Loc::Get(text));
        Build(EntityTypes::SmallTower, {5, 2}, {4, 2});
        // A third tower is up, yet there is just one text to answer: the lesson does not present
        // the transformer again.
        EXPECT_EQ(FollowToTheEnd(), 1);
        EXPECT_EQ(game.Modules().currency->GetNumCurrency(CurrencyType::TRANSFORMER), stock);
        // The button can be touched only where the lesson leaves a transformer in stock, which
        // Tutorial25 does and Tutorial26 does not.
        EXPECT_EQ(game.CanTouch("LayoutElement/BtnTransformer"), stock > 0);
    }
}

TEST_F(Lessons, TheInterconnectorIsPresentedInThreePausesThatFollowTheContinuePresses) {
    using Texts = std::vector<std::tuple<int, int, int>>;  // Text, time of play, import.
    for (const auto& [answersAnotherBox, texts] : {
             std::pair{false, Texts{{3008, 0, 0}, {3009, 3, 10}, {3010, 5, 10}}},
             // A press meant for some other box counts too, and takes the lesson past its second text.
             std::pair{true, Texts{{3008, 0, 0}, {3010, 5, 0}}},
         }) {
        SCOPED_TRACE(answersAnotherBox);
        TestLevel level = Teaching("Tutorial36", Village());
        level.Add<SwedenDefinition>(EntityType::SWEDEN, {15, 5}).SetMaxProduction(50);
        level.level->levelData.perfectProgressTime = 1e6f;  // A win would stop the clock.
        ASSERT_TRUE(game.LoadText(level.Text()));
        Play::StartLevel(game);
        for (const auto& [text, time, import] : texts) {
            // Each text stops the clock, so the pause marks its arrival, and the time of play can
            // be compared while it stands still.
            ASSERT_TRUE(game.WaitUntil(PlexaTime::paused, 6));
            EXPECT_EQ(BoxText(), Loc::Get(text));
            EXPECT_NEAR(game.Modules().scoreManager->Time(), time, 0.1);
            EXPECT_EQ(At<SwedenBehaviour>({15, 5}).Data().Production(), import);
            Follow();
            if (answersAnotherBox && text == 3008) {
                game.Wait(1);
                // One second after the first answer, an unrelated box is shown and answered. The
                // lesson takes that press for its own: 3009 is left out and the import is still 0
                // when 3010 comes at 5 s.
                Messenger::Dispatch(CShowTextBox{.text = Loc::Get(3003), .showButton = true});
                Follow();
            }
        }
        EXPECT_FALSE(Follow());
        EXPECT_FALSE(PlexaTime::paused());
    }
}

TEST_F(Lessons, OneThatMissesItsEntitiesWarnsAndStaysSilent) {
    for (const std::string tutorial :
         {"Tutorial01", "Tutorial02", "Tutorial03", "Tutorial05", "Tutorial07", "Tutorial36"}) {
        TestLevel level = Teaching(tutorial.c_str(), {});
        level.level->grid = std::make_shared<Grid>(24, 24, 1, 1, 2, 2);
        // Transformers occupy the cells where the lessons expect a plant, a pole or the
        // interconnector, so a lesson meets an entity of the wrong kind as well as empty cells.
        Begin(level.Transformer({20, 17}).Transformer({17, 19}).Transformer({15, 5}));
        game.Frames(5);
        EXPECT_THAT(log.problems, testing::HasSubstr(tutorial + " does not find"));
        EXPECT_FALSE(Shown("Textbox") || Shown("TappHinter") || PlexaTime::paused()) << tutorial;
    }
}

TEST_F(Lessons, LeavingInAnyStepLeavesNothingBehind) {
    const auto leave = [&] {
        LevelManager::ReturnToMenu();
        game.Wait(1.1);
        EXPECT_FALSE(Shown("Textbox") || Shown("TappHinter") || Shown("SwipeHinter") || PlexaTime::paused());
        return Messenger::ListenerCount();
    };
    // A pooled plant begins to listen when it is first used.
    for (int plants = 0; plants < 10; ++plants) Begin(Village());
    const std::size_t listeners = leave();
    for (const auto& [name, steps] :
         {std::pair{"01_01_grunnleggende", 1}, {"01_03_tutorial", 2}, {"01_05_overlast", 7}}) {
        // Counts from leaving before any step up to leaving after the given number. For
        // 01_05_overlast that is 0 to 7 of its 8 steps, so the lesson is always left unfinished.
        for (int last = 0; last <= steps; ++last) {
            Open(name);
            for (int step = 0; step < last; ++step) Follow();
            game.Wait(1);
            EXPECT_EQ(leave(), listeners) << name << " after " << last << " steps";
        }
    }
}

TEST_F(Lessons, TheBoxStaysOnTheScreenAndOffItsTargetUntilEveryTextIsAnswered) {
    game.Host().screenSize = {2048, 1536};
    Loc::Load(SystemLanguage::German);
    const TestLevel endless = Village();
    endless.level->levelData.perfectProgressTime = 1e6f;  // The card of a win would cover the box.
    Begin(endless);
    const Textbox& box = *Scenes::FindComponent<Textbox>(true);
    RectTransform& target = RectTransform::Of(box.Object().Parent()->AddChild("Target"));
    target.SetSizeDelta({48, 48});
    // Counts the texts sent. None is answered inside the loops, so all 4 x 3 = 12 are still
    // waiting at the end.
    int shown = 0;
    for (const float x : {0.05f, 0.31f, 0.69f, 0.95f}) {
        for (const float y : {0.06f, 0.5f, 0.94f}) {
            target.SetAnchors({x, y});
            Messenger::Dispatch(
                CShowTextBox{.uiElement = &target.Object(), .text = Loc::Get(3003), .showButton = true});
            ++shown;
            const Vec2 middle = target.WorldCenter();
            const float radius = EventSystem::ScreenRectOf(target).Size().x / 2;
            for (const RectTransform* part : {box.square.Get(), &box.button->GetRect()}) {
                const Rect area = EventSystem::ScreenRectOf(*part);
                // Clamping to the screen changes nothing if the corner already lies on it, so
                // equality proves that the box and its button are fully visible.
                EXPECT_EQ(glm::clamp(area.min, {}, Screen::Size()), area.min) << x << ' ' << y;
                EXPECT_EQ(glm::clamp(area.max, {}, Screen::Size()), area.max) << x << ' ' << y;
                // Clamping the centre of the target to the rectangle gives the rectangle's nearest
                // point. That point must lie outside the circle around the target.
                EXPECT_GT(glm::distance(glm::clamp(middle, area.min, area.max), middle), radius) << x << ' ' << y;
            }
        }
    }
    // Every text has to be answered by a step of its own: a later one must not replace those still
    // waiting.
    EXPECT_EQ(FollowToTheEnd(), shown);
}

}  // namespace
}  // namespace Corvane::Testing
