/*
 * Starts the game once with the developerAids setting off and once with it on, and checks that the
 * frame counter and the cheat button come together, and only with the setting on in a development
 * build.
 */
#include "engine/canvas/Text.h"
#include "engine/platform/Deployment.h"
#include "engine/scene/Scene.h"
#include "framework/DevelopmentBuild.h"
#include "level/save/SaveDataManager.h"
#include "play/script/Script.h"
#include "ui/dev/TestFPSCounter.h"

#include <gmock/gmock.h>

namespace Corvane::Play {
namespace {

TEST(DeveloperAids, ComeOnlyWhenAskedForInADevelopmentBuild) {
    for (const bool asked : {false, true}) {
        PlaySession game({.beforeBoot = [asked] { Deployment::Set("developerAids", asked ? "true" : "false"); }});
        RunScriptText(game, "start\n load 01_02_tovara\n play");
        const auto* counter = Scenes::FindComponent<TestFPSCounter>();
        ASSERT_EQ(counter != nullptr, asked && isDevelopmentBuild);
        ASSERT_EQ(game.CanTouch("DefaultPanel/BtnCheat"), counter != nullptr);
        // In a build that is not for development both passes end here, as neither has a counter to
        // read.
        if (!counter) continue;

        EXPECT_THAT(counter->fpsLabel->GetText(), testing::MatchesRegex("FPS (5[6-9]|60)"));
        game.TapUi("DefaultPanel/BtnCheat");
        EXPECT_EQ(game.Panel(), UIPanelType::GAME_OVER);
        EXPECT_EQ(SaveDataManager::GetTotalStars(), 3);
    }
}

}  // namespace
}  // namespace Corvane::Play
