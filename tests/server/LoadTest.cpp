#include "engine/host/HeadlessRun.h"
#include "support/ServerLoad.h"

#include <gmock/gmock.h>

namespace Corvane::Server {
namespace {

using testing::IsEmpty;

// A short crowd; tovara-bench runs the long one. The kill comes while requests are in flight, after enough of them that
// some uploads of the crowd's play are among them.
TEST(LoadTest, EveryAnsweredUploadSurvivesAKillInTheMiddleOfACrowd) {
    const Engine::TemporaryFolder folder;
    const Support::LoadFigures figures = Support::RunLoad(folder.Path(), 8, std::chrono::seconds(2), 400);
    EXPECT_THAT(figures.refused, IsEmpty());
    EXPECT_THAT(figures.lost, IsEmpty());
    EXPECT_GE(figures.requests, 400);
    EXPECT_GT(figures.uploads, 8);
    EXPECT_GT(figures.requests, 4 * figures.uploads);
}

}  // namespace
}  // namespace Corvane::Server
