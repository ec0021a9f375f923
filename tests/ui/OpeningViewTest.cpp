#include "engine/canvas/EventSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "entities/EntityManager.h"
#include "play/script/PlaySession.h"
#include "play/script/Script.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

namespace Corvane::Testing {
namespace {

// Where the player sees an entity, and fails when the HUD or the screen's edge is in the way. The board's own icons may
// be.
Vec2 SeenAt(const IGameEntityBehaviour& entity) {
    const Vec2 point = Camera::Main()->WorldToScreenPoint(entity.Object().Position());
    if (!Rect{{}, Screen::Size()}.Contains(point)) throw Play::PlayFailure("off the screen");
    const SceneObject* hit = EventSystem::HitAt(point).object;
    if (hit && hit->layer == uiLayer && !hit->IsChildOf(*Scenes::Find("NotificationPanel")))
        throw Play::PlayFailure("under " + hit->Path());
    return point;
}

// A small level built in a corner of the editor's board, as a player would make one.
TestLevel InTheCorner(Point plant, Point house, Point neighbour) {
    TestLevel level;
    level.Plant(plant, 10).House(house, 10).House(neighbour, 10).Line(plant, house);
    return level;
}

// The play-test and a level from the community both come as a text. Like a level of the campaign, such a level opens
// on the middle of its entities, with each of them clear of the HUD and of the wheel, on a screen of any shape.
TEST(OpeningView, ALevelThatComesAsATextOpensOnItsEntities) {
    for (const TestLevel& level : {InTheCorner({1, 13}, {3, 14}, {4, 12}), InTheCorner({12, 2}, {14, 1}, {13, 4})}) {
        for (const glm::ivec2& size : {glm::ivec2{1024, 768}, {1280, 720}, {1680, 720}}) {
            SCOPED_TRACE(testing::Message() << size.x << 'x' << size.y);
            Play::PlaySession game({.size = size});
            game.Start();
            ASSERT_TRUE(game.LoadText(level.Text()));
            Play::RunScriptText(game, "play\nwait 1");

            Vec2 low{infinity}, high{-infinity};
            for (const IGameEntityBehaviour* entity : game.Modules().entities->Placed()) {
                const Vec2 point = SeenAt(*entity);
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
            const Vec2 offCentre = glm::abs((low + high) / 2.0f / Vec2(size) - 0.5f);
            EXPECT_LT(offCentre.x, 0.1f);
            EXPECT_LT(offCentre.y, 0.1f);

            game.TapCell(level.level->stage.front()->Coord());
            EXPECT_EQ(game.Panel(), UIPanelType::INFO_POWERPLANT);
            for (const IGameEntityBehaviour* entity : game.Modules().entities->Placed())
                EXPECT_NO_THROW(SeenAt(*entity));
        }
    }
}

}  // namespace
}  // namespace Corvane::Testing
