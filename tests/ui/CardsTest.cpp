#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "play/script/PlaySession.h"
#include "play/script/Script.h"

#include <gtest/gtest.h>

namespace Corvane::Testing {
namespace {

Rect ScreenRectAt(const std::string& path) {
    const SceneObject* object = Scenes::FindIncludingInactive(path);
    if (!object) throw Play::PlayFailure(path + " is not there");
    return EventSystem::ScreenRectOf(*object->GetComponent<RectTransform>());
}

// In units of a screen 500 high, from a card's lower edge down to the top of the meter.
float RoomOverTheMeter(const std::string& card) {
    return (ScreenRectAt(card).min.y - ScreenRectAt("DefaultPanel/HzMeter").max.y) * 500 / Screen::Size().y;
}

TEST(Cards, KeepClearOfTheMeterBeforeAndAfterALevelOnAScreenOfAnyShape) {
    for (const glm::ivec2& size : {glm::ivec2{1024, 768}, {1280, 720}, {1680, 720}}) {
        SCOPED_TRACE(testing::Message() << size.x << 'x' << size.y);
        Play::PlaySession game({.size = size});
        game.Start();
        game.Load("01_04_lines");
        EXPECT_GE(RoomOverTheMeter("PausePanel/Card"), 11.9f);
        Play::RunScriptText(game, "solve 01_04_lines\nwait 1");
        ASSERT_TRUE(game.Won());
        EXPECT_GE(RoomOverTheMeter("GameOverPanel/Card"), 11.9f);
        EXPECT_LE(ScreenRectAt("GameOverPanel/Card/Content/Stars/Row").max.y, Screen::Size().y);
    }
}

}  // namespace
}  // namespace Corvane::Testing
