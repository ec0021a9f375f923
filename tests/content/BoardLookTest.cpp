/*
 * Checks how the game's models, thumbnails and land look once they are loaded. The fixture runs a
 * short script that loads a board, and its tests walk over the entities by template name to
 * inspect wire points, vertices and pixels. The last test builds its own crowded board and holds
 * the drawing to a budget.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "entities/EntityManager.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "framework/ResourceManager.h"
#include "play/script/Script.h"
#include "support/CrowdedBoard.h"

#include <gmock/gmock.h>

namespace Corvane {
namespace {

using namespace testing;

class Showcase : public Test {
protected:
    Showcase() { Play::RunScriptText(game, "start\nload-file tests/fixtures/showcase.json\nwait 1"); }

    // One entity of each kind on the board, by the name of its template.
    std::map<std::string, IGameEntityBehaviour*> Kinds() const {
        // Several entities of one template share a key and the last one stays, so the size counts
        // templates, not entities.
        std::map<std::string, IGameEntityBehaviour*> kinds;
        for (IGameEntityBehaviour* entity : game.Modules().entities->Placed())
            kinds[entity->Data().PrefabName()] = entity;
        // An EXPECT, since GoogleTest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_THAT(kinds, SizeIs(17));
        return kinds;
    }

    Play::PlaySession game;
};

TEST_F(Showcase, EveryTemplateHasThePointsThatTheGameLooksFor) {
    // Only the templates with more than one wire point on each side are listed; every other wired
    // one must have exactly one.
    const std::map<std::string, int> wires{{"TowerMedium", 2}, {"TowerLarge", 3}};
    for (const auto& [name, entity] : Kinds()) {
        SCOPED_TRACE(name);
        const auto* wired = entity->As<ICircuitEntityBehaviour>();
        // This also skips the check for windows below, which therefore covers wired entities only.
        if (!wired) continue;
        EXPECT_TRUE(wired->NotificationAnchor() && wired->AudioHolder());
        EXPECT_EQ(wired->GetWirePointsPerSide(), wires.contains(name) ? wires.at(name) : 1);
        for (int side = 0; side < 4; ++side) EXPECT_TRUE(wired->GetWirePoint(side, 0));
        EXPECT_EQ(entity->Object().Find("Windows") != nullptr, name.starts_with("House") || name.ends_with("Plant"));
    }
}

TEST_F(Showcase, ModelsKeepToTheirFootprints) {
    constexpr float halfCellAndOverhang = 0.5f + 0.2f;
    // Counting draws the screen, and a mesh may be shaped only then, as the test of the land below
    // shows.
    Graphics::CountScreen();
    for (const auto& [name, entity] : Kinds()) {
        float furthest = 0;
        for (Vec3 vertex : entity->Object().Find("Mesh")->GetComponent<MeshFilter>()->sharedMesh->Vertices()) {
            // The distance to the nearest tile's centre, taken along the longer axis so that it
            // fits square cells. With tiles at (0, 0) and (1, 0), a vertex at x 1.6, z 0.3 is 1.6
            // from the first and 0.6 from the second: 0.6 counts, and is below 0.7.
            float nearest = infinity;
            for (Point tile : entity->Data().Tiles())
                nearest =
                    std::min(nearest, std::max(std::abs(vertex.x - float(tile.x)), std::abs(vertex.z - float(tile.y))));
            furthest = std::max(furthest, nearest);
        }
        EXPECT_LT(furthest, halfCellAndOverhang) << name;
    }
}

TEST_F(Showcase, ThumbnailsShowTheirModelOnAClearBackground) {
    for (const auto& [name, entity] : Kinds()) {
        const SpritePtr thumbnail = ResourceManager::LoadSprite(entity->Data().ThumbnailName());
        ASSERT_TRUE(thumbnail) << name;
        const Bitmap picture = thumbnail->TextureFor(64, 64)->Pixels();
        EXPECT_EQ(picture.Pixel(0, 0).a, 0) << name;
        int covered = 0;
        // One row through the middle is enough to tell a picture from an empty one.
        for (int x = 0; x < picture.Width(); ++x) covered += picture.Pixel(x, picture.Height() / 2).a > 0;
        EXPECT_GT(covered, 0) << name;
    }
}

TEST_F(Showcase, TheLandIsShapedOnlyWhenItIsDrawn) {
    const auto* turf = Scenes::Find("Turf")->GetComponent<MeshFilter>();
    EXPECT_FALSE(turf->sharedMesh);
    Graphics::CountScreen();
    EXPECT_TRUE(turf->sharedMesh);
}

TEST(DrawBudget, ACrowdedBoardWithItsLandFitsAPhone) {
    Play::PlaySession game;
    game.Start();
    ASSERT_TRUE(game.LoadText(Testing::CrowdedBoard(128).Text()));
    // Zooming out brings more of the board into view; the script itself checks that the zoom was
    // reached before anything is counted.
    Play::RunScriptText(game, "play\npinch 0.5\nwait 1\nexpect camera.zoom > 11.9");
    ASSERT_EQ(game.Modules().entities->NumPlacedEntities(), 128);
    const DrawCounts counts = Graphics::CountScreen();
    EXPECT_LE(counts.drawCalls, 150);
    EXPECT_LE(counts.triangles, 100'000);
}

}  // namespace
}  // namespace Corvane
