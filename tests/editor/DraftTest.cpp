/*
 * Checks when the board of the level editor is stored as the draft, and what becomes of it on
 * quitting, suspending, loading another level, test play and reset. Most tests begin with
 * OpenAndBuild, which leaves a change that is not stored yet, go on with script lines through Run,
 * and then compare LinksOnDisk with linkedLine. A draft that missed the change would not have the
 * tower.
 */
#include "EditorFixture.h"
#include "editor/DraftFiles.h"
#include "engine/platform/Dialogs.h"
#include "engine/platform/Files.h"
#include "engine/render/ImageCodec.h"
#include "messages/InputMessages.h"
#include "play/script/LevelPlay.h"
#include "support/LogCapture.h"

namespace Corvane::Testing {
namespace {

using testing::HasSubstr;

class Drafts : public EditorFixture {
protected:
    // A plant and a house, linked by a tower that is built in this session and so not stored yet.
    void OpenAndBuild() {
        Open(TestLevel().Plant({7, 8}, 10).House({9, 8}, 10).Text());
        // The taps go along one row, from the plant over the free cell at 8, 8 to the house.
        Run("tap 7 8 \n tap 8 8 \n tap 9 8");
    }
    static std::vector<int> LinksOnDisk() {
        // Drops the settings held in memory, so that the draft is read from storage and an unsaved
        // one cannot pass.
        Settings::Forget();
        std::vector<int> links;
        const auto level = Draft::Read();
        for (const auto& record : level->stage) {
            // The cast to a reference throws for a record that cannot have links, so this suits
            // boards of wired entities alone.
            links.push_back(dynamic_cast<const ICircuitEntityDefinition&>(*record).ConnectionCount());
        }
        return links;
    }

    // In the order of the stage: the plant and the house with one link each, then the tower with
    // two.
    const std::vector<int> linkedLine{1, 1, 2};
};

TEST_F(Drafts, QuittingStoresTheBoard) {
    OpenAndBuild();
    game.Restart();
    EXPECT_EQ(LinksOnDisk(), linkedLine);
}

TEST_F(Drafts, BeingSuspendedStoresTheBoardAndLeavesTheEditorOpen) {
    OpenAndBuild();
    game.App().SetSuspended(true);
    EXPECT_EQ(LinksOnDisk(), linkedLine);
    EXPECT_TRUE(Editor().Visible());
}

TEST_F(Drafts, ACommunityLevelClosesTheEditorBeforeItsBoardIsTornDown) {
    OpenAndBuild();
    // A text that is no level is refused before anything is closed, so the editor is still open.
    ASSERT_FALSE(game.LoadText("no level"));
    EXPECT_TRUE(Editor().Visible());

    ASSERT_TRUE(game.LoadText(TestLevel().House({1, 1}, 5).Text()));
    EXPECT_FALSE(Editor().Visible());
    EXPECT_FALSE(UIPanelEditor::inEditor());
    // Had the draft been stored after the new level took over the board, a single house without
    // links would be found here.
    EXPECT_EQ(LinksOnDisk(), linkedLine);
}

TEST_F(Drafts, TheBackKeyLeadsToTheMapAndDiscardsWhatIsLiftedWithoutARefund) {
    OpenAndBuild();
    // Leaves a transformer in the hand, not dropped, as the back key is pressed.
    Bring(EntityType::TRANSFORMER, {3, 3});
    Run("back \n expect panel == MENU \n expect quitting == false");
    EXPECT_EQ(LinksOnDisk(), linkedLine);
    // The lifted transformer is gone from the board and has not been added to the stock either.
    EXPECT_EQ(Draft::Read()->GetCurrencyValue(CurrencyType::TRANSFORMER), 0);
    EXPECT_EQ(game.Modules().entities->NumSpawnedEntities(), 0);
}

TEST_F(Drafts, AnUnreadableOneIsKeptWhenTheEmptyBoardReplacesIt) {
    const Support::LogCapture log;
    // Two in a row, to show that the second is kept beside the first and does not replace it.
    for (const char* damaged : {"{first", "{second"}) {
        Open(damaged);
        EXPECT_TRUE(Edited().stage.empty());
        // Leaving stores the empty board in place of the damaged draft, which must have been put
        // aside by then.
        Run("tap-ui LevelEditor/Leave/Menu");
    }
    EXPECT_THAT(log.problems, HasSubstr("Error loading level:\n"));
    Settings::Forget();
    EXPECT_EQ(Settings::GetString("LevelDraft.unreadable"), "{first");
    EXPECT_EQ(Settings::GetString("LevelDraft.unreadable2"), "{second");
    EXPECT_NO_THROW(Draft::Read());
}

TEST_F(Drafts, APlayTestWritesBothFilesOrLeavesNeither) {
    OpenAndBuild();
    Run("tap-ui LevelEditor/Level/Play \n expect alert == null");
    EXPECT_EQ(Files::Read(DraftFiles::DataPath()), Draft::Text());
    const auto size = ImageCodec::ReadSize(Files::Read(DraftFiles::PreviewPath()).value_or(""));
    ASSERT_TRUE(size);
    EXPECT_EQ(std::pair(size->width, size->height), std::pair(500, 400));

    // No file can take the place of a folder, not even for the superuser.
    std::filesystem::remove(DraftFiles::DataPath());
    // The folder gets something inside it, as an empty one could simply be removed.
    std::filesystem::create_directories(DraftFiles::DataPath() / "in the way");
    Run("tap-ui PausePanel/Card/Buttons/Editor \n tap-ui LevelEditor/Level/Play");
    ASSERT_NE(Dialogs::OpenAlert(), nullptr);
    EXPECT_THAT(Dialogs::OpenAlert()->message, HasSubstr("could not be written"));
    // The preview written by the first test play has to go too, or it would lie there without its
    // level.
    EXPECT_FALSE(std::filesystem::exists(DraftFiles::PreviewPath()));
    // The failure costs the files, not the test play: it goes on with the plant, the tower and the
    // house.
    EXPECT_TRUE(LevelManager::playFromEditor);
    EXPECT_EQ(game.Modules().entities->NumPlacedEntities(), 3);
}

TEST_F(Drafts, AResetAsksFirstAndThenEmptiesBoardAndDraft) {
    OpenAndBuild();
    // After Cancel the tower still has both its links, so nothing was torn down before the answer.
    Run("tap-ui Leave/Reset \n tap-ui ModalWindow/Card/Buttons/Cancel \n expect-entity 8 8 links == 2");
    // Something is in the hand at the second attempt, and the count of spawned entities below
    // shows that the reset removes that as well.
    Bring(EntityTypes::SolarPlant, {3, 3});
    Run("tap-ui Leave/Reset \n tap-ui ModalWindow/Card/Buttons/OK \n expect-ui ToolbarContainer/House");
    EXPECT_EQ(Draft::Text(), "");
    EXPECT_EQ(game.Modules().entities->NumSpawnedEntities(), 0);
    EXPECT_EQ(Edited().levelData.perfectProgressTime, 5);
    EXPECT_TRUE(UIPanelEditor::inEditor());
}

// Closing a breakdown card leads the camera to what broke: the editor's own, and one that an earlier editor stored with
// the repair icon, in a draft or an upload.
TEST_F(Drafts, ABreakdownCardLeadsTheCameraToTheBrokenTowerWhateverIconItWasStoredWith) {
    // The empty name leaves the text as the editor wrote it, the other puts the older icon in.
    for (const std::string_view icon : {"", "EventRepair"}) {
        OpenAndBuild();
        Editor().SetLevelEvents(1);
        Editor().NewHide();
        std::string text = Draft::Text();
        const std::string written = R"("iconRef": "")";
        // Without a match, find would return npos and replace would throw, so the test stops here
        // instead.
        ASSERT_THAT(text, HasSubstr(written));
        text.replace(text.find(written), written.size(), R"("iconRef": ")" + std::string(icon) + '"');

        // New in each round, and listening before the level is loaded, so it holds the trips of
        // this round alone.
        struct : Listener {
            std::vector<Point> cells;
        } trips;
        Messenger::AddListener<CZoomToCoord>(&trips,
                                             [&](const CZoomToCoord& msg) { trips.cells.push_back(msg.coord); });
        ASSERT_TRUE(game.LoadText(text));
        Play::StartLevel(game);
        Run("wait-card 30");
        // Exactly one trip, to the tower between the plant and the house.
        EXPECT_THAT(trips.cells, testing::ElementsAre(Point{8, 8})) << icon;
        // The stored icon name does not survive loading, so it is not written out again.
        EXPECT_EQ(game.Modules().level->CurrentLevel()->ToJson().find("EventRepair"), std::string::npos);
        game.Modules().level->UnloadLevel();
    }
}

}  // namespace
}  // namespace Corvane::Testing
