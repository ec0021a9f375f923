/*
 * Works the level editor partly through script lines, as a player's taps and holds, and partly by
 * direct calls on Hands, which lifts, turns, drops and deletes. The results are read from the
 * level being edited, the entities on the board and the interface. One test mixes these actions at
 * random and sends the board through the draft and back after each round, which needs the editor
 * hidden first so that the draft is up to date.
 */
#include "EditorFixture.h"
#include "editor/EditorTexts.h"
#include "engine/canvas/Image.h"
#include "engine/math/Random.h"
#include "entities/behaviours/CableBehaviour.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "entities/construction/CableConnector.h"
#include "entities/construction/EntityConstruction.h"
#include "framework/localization/Loc.h"
#include "level/LevelCheck.h"
#include "ui/tutorial/Textbox.h"

namespace Corvane::Testing {
namespace {

using Editing = EditorFixture;

TEST_F(Editing, OnlyAFullStillHoldLifts) {
    Open(TestLevel().House({8, 8}, 10).Text());
    Run("tap 8 8 \n press 8 8 \n wait 0.3");
    // After 0.3 seconds the ring is at about 0.6, so a hold is full after about half a second. The
    // 0.6 seconds below are just enough.
    EXPECT_NEAR(Hands().holdTimerImage->fillAmount, 0.6f, 0.1f);
    Run("release \n wait 1");
    EXPECT_FALSE(Hands().holdTimerCanvas->IsShown());
    // Held for longer than needed, but the finger has moved on to the next cell, which ends the
    // hold.
    Run("press 8 8 \n move 9 8 \n wait 1 \n release \n wait 1");
    EXPECT_FALSE(Hands().Lifted());

    Run("hold 8 8 0.6");
    EXPECT_TRUE(Hands().Lifted());
    // While an entity is in the hand it is not part of the level.
    EXPECT_TRUE(Edited().stage.empty());
}

// The first-use hints: dragging, then lifting, whatever else is built, moved or turned in between.
TEST_F(Editing, TheLiftHintStaysUntilSomethingIsLifted) {
    // Looks the box up anew on each call, as it comes and goes, and gives an empty text when there
    // is none.
    const auto hint = [] {
        const SceneObject* box = Scenes::Find("TutorialPanel/Textbox");
        return box ? box->GetComponent<UI::Textbox>()->text->GetText() : "";
    };
    // The key marks the hints as done, so they appear again without it. The end of the test finds
    // it set once more.
    Settings::DeleteKey(EditorTutorial::basicsKey);
    Open();
    Run("tap-ui ModalWindow/Card/Buttons/OK");
    EXPECT_EQ(hint(), Loc::Get(EditorTexts::howToDrag));

    Run("drag-ui ToolbarContainer/House 8 8 \n wait 0.3 \n tap-ui ContextMenu/Drop");
    EXPECT_EQ(hint(), Loc::Get(EditorTexts::howToLift));
    // From here on come building, turning, moving the view and opening the settings, none of which
    // may pass for lifting.
    Run("drag-ui ToolbarContainer/Forest 11 7 \n wait 0.3");
    EXPECT_EQ(hint(), Loc::Get(EditorTexts::howToLift));
    Run("tap-ui ContextMenu/Rotate \n tap-ui ContextMenu/Drop");
    Run("drag-screen 0.3 0.3 0.35 0.35 \n tap-ui LevelEditor/Level/Config \n tap-ui Settings/Card/Buttons/Return");
    EXPECT_EQ(hint(), Loc::Get(EditorTexts::howToLift));

    Run("tap 11 7 \n hold 11 7 0.6");
    EXPECT_EQ(hint(), "");
    Run("tap-ui ContextMenu/Drop \n tap-ui ModalWindow/Card/Buttons/OK");
    EXPECT_TRUE(Settings::HasKey(EditorTutorial::basicsKey));
}

TEST_F(Editing, ALiftedEntityKeepsTheSelectionAndReachesTheBoardsEdgeWithoutMovingTheCamera) {
    Open(TestLevel().House({8, 8}, 10).House({10, 7}, 10).Text());
    // With one house in the hand, a tap on another does not select that one.
    Run("tap 8 8 \n hold 8 8 0.6 \n tap 10 7 \n expect-entity 10 7 selected == false");
    // Drags to the edge of the board and then waits, so that a camera that follows late would be
    // noticed.
    Run("press 8 8 \n move 16 8 \n release \n wait 0.5 \n expect camera.x == 0 \n expect camera.z == 0");
    Run("tap-ui ContextMenu/Drop \n expect-entity 16 8 selected == true");
}

TEST_F(Editing, NothingToSpawnAndNothingToDeleteChangeNothing) {
    Open(TestLevel().House({8, 8}, 10).Text());
    // A cable cannot be spawned by itself, and with nothing selected there is nothing to delete.
    // Both calls must leave the house alone.
    Hands().DragNew(EntityType::CABLE);
    Hands().DeleteSelected();
    EXPECT_FALSE(Hands().Lifted());
    EXPECT_EQ(Hands().Selected(), nullptr);
    EXPECT_EQ(Edited().stage.size(), 1u);
}

TEST(ContextMenu, OffersTheTurnsThatATypeAllows) {
    const auto turns = [](EntityType type) {
        // Starts unturned and feeds each answer back in, four times. The hydro plant flips between
        // 0 and 3, while the solar plant stays at 0.
        std::vector<int> seen{0};
        while (seen.size() < 5) seen.push_back(GetCtxMenuConfig(type).NextRotation(seen.back()));
        return seen;
    };
    EXPECT_THAT(turns(EntityTypes::LargeHouse), testing::ElementsAre(0, 1, 2, 3, 0));
    EXPECT_THAT(turns(EntityTypes::SmallForest), testing::ElementsAre(0, 1, 2, 3, 0));
    EXPECT_THAT(turns(EntityTypes::HydroPlant), testing::ElementsAre(0, 3, 0, 3, 0));
    EXPECT_THAT(turns(EntityTypes::SolarPlant), testing::Each(0));
}

TEST_F(Editing, SettingsReachTheLevelAndWarnOfALargeOne) {
    Open();
    Run("tap-ui Level/Config");
    for (const auto& [field, typed] : {std::pair{"Small", "75"}, {"Medium", "40"}, {"Large", "10"}}) {
        Run(std::string("tap-ui ") + field + "/Budget/Amount/Field \n type " + typed);
    }
    // The 75 typed for small towers arrives as 50, so the field has an upper bound.
    Run("expect stock.TRANSMISSION_TOWER_SMALL == 50 \n expect-no-ui LevelEditor/Alert");
    // Less at zero stays at zero. One transformer more is then enough to bring up the alert.
    Run("tap-ui Transformer/Budget/Amount/Less \n expect stock.TRANSFORMER == 0");
    Run("tap-ui Transformer/Budget/Amount/More \n tap-ui LevelEditor/Alert \n expect-ui ModalWindow/Card/Buttons/OK");

    Editor().configPanel->EventSlider->SetValue(4);
    std::vector<float> times;
    for (const auto& entry : Edited().timeLine.TimeLineEntries()) times.push_back(entry->time);
    // Four events share a span of 100, each in the middle of its quarter: 25 / 2 = 12.5, then 25
    // further each time.
    EXPECT_THAT(times, testing::ElementsAre(12.5f, 37.5f, 62.5f, 87.5f));
    EXPECT_EQ(Edited().levelData.perfectProgressTime, 25);
}

TEST_F(Editing, WhateverIsDoneTheLevelPassesTheCheckAndTakesExactlyItsEntitiesCells) {
    constexpr EntityType types[] = {EntityTypes::MediumHouse,  EntityTypes::HydroPlant, EntityTypes::WindPlant,
                                    EntityTypes::SolarPlant,   EntityType::TRANSFORMER, EntityTypes::SmallForest,
                                    EntityTypes::SmallMountain};
    constexpr EntityType sizes[] = {EntityType::SMALL, EntityType::MEDIUM, EntityType::LARGE};
    // A fixed seed, so a failing round comes back the same in the next run.
    RandomStream dice(7);
    // The result is used as an index, so this relies on Range leaving out its upper end. The list
    // must not be empty.
    const auto anyOf = [&](const auto& things) { return things[dice.Range(0, static_cast<int>(std::size(things)))]; };
    // From -1 to 17, so some cells lie off the board and must be coped with too.
    const auto anyCell = [&] { return Point{dice.Range(-1, 18), dice.Range(-1, 18)}; };
    const EntityManager& entities = *game.Modules().entities;
    const auto& buttons = game.Modules().constructor->Buttons().Shown();
    const auto tapButton = [&] {
        // Often there is no button to tap, and anyOf needs at least one.
        if (buttons.empty()) return;
        const auto& button = *anyOf(buttons)->GetComponent<CableConnector>();
        Messenger::Dispatch(CConnectCable{button.coord, button.mode, button.entity});
    };
    const auto select = [&] {
        if (!entities.Placed().empty()) Messenger::Dispatch(CSelectEntity{anyOf(entities.Placed())});
    };
    // Dropping and tapping a button stand here twice, which makes them twice as likely as the
    // others. Deleting comes up in one of three draws of its entry and selecting in the other two,
    // so the board can grow.
    const std::vector<std::function<void()>> actions = {
        [&] { Bring(anyOf(types), anyCell()); },
        [&] { MoveTo(anyCell()); },
        [&] { Hands().RotateSelected(); },
        [&] { Hands().SetSizeSelected(anyOf(sizes)); },
        [&] { Hands().DropSelected(); },
        [&] { Hands().DropSelected(); },
        [&] { Hands().LiftSelected(); },
        [&] { dice.Range(0, 3) == 0 ? Hands().DeleteSelected() : select(); },
        [&] { Messenger::Dispatch(CSetEntityBuildSize{anyOf(sizes)}); },
        [&] { Editor().SetLevelEvents(dice.Range(0, 6)); },
        tapButton,
        tapButton,
    };

    Open();
    // Each round goes on with the board that the one before stored, so 2400 actions build on each
    // other.
    for (int round = 0; round < 30; ++round) {
        for (int i = 0; i < 80; ++i) {
            anyOf(actions)();
            game.Frames();
        }
        Editor().NewHide();
        // Reading throws on a level that breaks the rules, and the round is printed to find the
        // place.
        ASSERT_NO_THROW(LevelCheck::Read(Draft::Text())) << round;
        Open(Draft::Text());

        std::vector<Point> covered;
        for (const auto& record : Edited().stage) {
            ASSERT_TRUE(record->Locked());
            // Tiles are offsets from the entity's own cell.
            for (const Point tile : record->Tiles()) covered.push_back(record->Coord() + tile);
        }
        // The order does not matter but the count does: a cell covered by two entities fails, as
        // does one that stays taken after its entity is gone.
        ASSERT_THAT(Edited().grid->Excludes(), testing::UnorderedElementsAreArray(covered)) << round;
    }
    // Guards against a run in which the actions did next to nothing and the checks passed on a
    // nearly empty board.
    EXPECT_GT(entities.NumPlacedEntities(), 40);
}

TEST_F(Editing, AnOverloadShowsAtOnceAndTripsNothing) {
    for (const auto& [flow, tension] : {std::pair{32.0f, 0.4f}, {40.0f, 1.0f}}) {
        Editor().NewHide();
        Open(TestLevel().Plant({7, 8}, flow).House({9, 8}, flow).Line({7, 8}, {9, 8}).Text());
        // Fetched again for each board, since opening the next one replaces the tower.
        const auto& tower = *game.Modules().entities->GetEntityAt<CableBehaviour>({8, 8});
        EXPECT_NEAR(tower.Tension(), tension, 0.05f);
        game.Wait(2);
        // Even at full tension the tower is still on after two seconds.
        EXPECT_TRUE(tower.Data().On());
    }
}

TEST_F(Editing, TheHundredthWiredEntityRaisesTheWarningAndSceneryDoesNotCount) {
    TestLevel board;
    // Fills rows of ten from the corner: entity 98 stands at 8, 9. The cells used below stay free.
    for (int n = 0; n < 99; ++n) board.Transformer({n % 10, n / 10});
    Open(board.Text());
    const auto warnsAfterDropping = [&](EntityType type, Point cell) {
        Bring(type, cell);
        Hands().DropSelected();
        return Editor().configPanel->alert->Object().ActiveSelf();
    };
    EXPECT_FALSE(warnsAfterDropping(EntityTypes::SmallForest, {12, 12}));
    // The 99 transformers and this house make a hundred. The forest dropped before it did not
    // raise the count.
    EXPECT_TRUE(warnsAfterDropping(EntityTypes::MediumHouse, {14, 14}));
    // The house is still selected after its drop, so this takes the board back to 99 and the
    // warning goes.
    Hands().DeleteSelected();
    EXPECT_FALSE(Editor().configPanel->alert->Object().ActiveSelf());
}

}  // namespace
}  // namespace Corvane::Testing
