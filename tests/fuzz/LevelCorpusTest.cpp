/*
 * Plays each saved level text in one shared session, so a text also fails the test if it throws
 * because of what an earlier one left behind.
 */
#include "engine/platform/Files.h"
#include "support/LogCapture.h"
#include "support/fuzz/PlayLevelText.h"

#include <gmock/gmock.h>

namespace Corvane::Testing {
namespace {

TEST(LevelCorpus, NoTextHarmsTheGame) {
    const Support::LogCapture quiet;
    Play::PlaySession game;
    for (const auto& file : std::filesystem::directory_iterator("tests/fuzz/corpus/level"))
        EXPECT_NO_THROW(PlayLevelText(game, Files::Read(file).value())) << file;
}

}  // namespace
}  // namespace Corvane::Testing
