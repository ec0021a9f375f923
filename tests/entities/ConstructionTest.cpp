/*
 * Plays the building part of the game on small boards: selecting an entity, building beside it,
 * connecting it, dragging a tower and taking one down. A test describes a TestLevel, starts it
 * with Begin, and then sends messages or taps as the interface would. The results are read from
 * the buttons on show, the stock, the links between entities and the power that arrives. Begin
 * starts a new board, so table-driven tests call it once per case and look entities up again by
 * cell.
 */
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "entities/EntitySelector.h"
#include "entities/construction/CableConnector.h"
#include "entities/construction/DragBuilder.h"
#include "entities/construction/EntityConstruction.h"
#include "framework/ResourceManager.h"
#include "level/LevelManager.h"
#include "simulation/Grid.h"
#include "support/BoardTest.h"

namespace Corvane::Testing {
namespace {

using enum EntityType;
using namespace EntityTypes;

constexpr Point here{5, 5};
// The neighbour in direction 1, which is why the tests ask here for GetConnection(1).
constexpr Point there{6, 5};
constexpr CurrencyType smallTowers = CurrencyType::TRANSMISSION_TOWER_SMALL;

class Construction : public BoardTest {
protected:
    void Select(Point cell) const { Messenger::Dispatch(CSelectEntity{.entity = &At(cell)}); }
    void Add(Point from, Point to) const {
        Messenger::Dispatch(CConnectCable{.coord = to, .mode = GenericStatus::ADD, .entity = &At(from)});
    }

    // The faces of the buttons on a cell, joined by "+".
    std::string FacesOn(Point cell) const {
        // A button is recognised by its material, compared by pointer, so this relies on
        // LoadMaterial returning the same object for the same name. Names are joined in the order
        // in which the buttons are shown.
        std::string faces;
        for (const SceneObject* button : game.Modules().constructor->Buttons().Shown()) {
            if (button->GetComponent<CableConnector>()->coord != cell) continue;
            for (const char* face : {"Add", "Empty", "Connect", "ConnectDisabled", "ConnectGlow"}) {
                const MaterialPtr material = ResourceManager::LoadMaterial(std::string("Cable") + face);
                if (button->GetComponent<MeshRenderer>()->sharedMaterial != material) continue;
                faces += (faces.empty() ? "" : "+") + std::string(face);
            }
        }
        return faces;
    }
};

TEST_F(Construction, WhatMayBeBuiltBesideWhat) {
    // An empty built means that the attempt must be refused, either for the kind of neighbour or
    // for lack of stock.
    const struct {
        TestLevel board;
        EntityType buildKind;
        int stock;
        std::optional<EntityType> built;
    } cases[] = {
        {TestLevel().Plant(here, 10), LARGE, 1, LargeTower},
        {TestLevel().House(here, 10), TRANSFORMER, 1, TRANSFORMER},
        {TestLevel().Tower(here), SMALL, 1, SmallTower},
        {TestLevel().Tower(here), TRANSFORMER, 1, TRANSFORMER},
        {TestLevel().Transformer(here), MEDIUM, 1, MediumTower},
        {TestLevel().Tower(here, MediumTower), SMALL, 1, {}},
        {TestLevel().Transformer(here), TRANSFORMER, 1, {}},
        {TestLevel().Plant(here, 10), SMALL, 0, {}},
    };
    const auto& refusals = Record<NNotEnoughCurrency>();
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Begin(c.board);
        const CurrencyType stock = CurrencyTypeExtensions::SetSameSizeAs(c.buildKind);
        SetStock(stock, c.stock);
        Select(here);
        Messenger::Dispatch(CSetEntityBuildSize{c.buildKind});
        // The button already tells the outcome: "Add" where building will work and "Empty" where
        // it will not.
        EXPECT_EQ(FacesOn(there), c.built ? "Add" : "Empty");

        // Sent even when the button says "Empty", so the command itself must refuse and not rely
        // on the interface.
        Add(here, there);
        const IGameEntityBehaviour* built = Entities().GetEntityOnBoardAt(there);
        EXPECT_EQ(built ? std::optional(built->Data().Type()) : std::nullopt, c.built);
        EXPECT_EQ(Stock(stock), c.built ? 0 : c.stock);
        // After a refusal both sides are null: nothing was built and no link was left behind.
        EXPECT_EQ(At(here).GetConnection(1), built);
        // An empty stock is announced, while an unsuitable neighbour is refused silently.
        EXPECT_EQ(refusals.size(), c.stock == 0 ? 1u : 0u);
    }
}

TEST_F(Construction, WhatMayBeConnectedWithWhat) {
    const auto broken = [](TestLevel board, Point cell) {
        board.At(cell)->SetTags(EntityTags::BROKEN);
        return board;
    };
    // Leads from here through {5, 6} and {6, 6} to there, three sides of a square, so linking here
    // with there would close a ring. A transformer placed at {6, 6} beforehand makes that ring
    // acceptable.
    const auto roundTheCorner = [](TestLevel board) { return board.Line(here, {5, 6}).Line({5, 6}, there); };
    const auto behindForest = [](TestLevel board) {
        board.Add<DecorDefinition>(MediumForest, {6, 4});
        return board;
    };
    // faces lists what must show on the neighbouring cell, and an empty string means no button. A
    // tower is full with two links, as when a line passes through it, while the house with three
    // still takes a fourth.
    const struct {
        const char* what;
        TestLevel board;
        const char* faces;
    } cases[] = {
        {"tower and house", TestLevel().Tower(here).House(there, 5), "Connect+ConnectGlow"},
        {"two sizes", TestLevel().Tower(here).Tower(there, LargeTower), "ConnectDisabled"},
        {"linked already", TestLevel().Line(here, there), ""},
        {"a full tower selected", TestLevel().Line({5, 4}, {5, 6}).House(there, 5), ""},
        {"a full tower beside", TestLevel().House(here, 5).Line({6, 4}, {6, 6}), ""},
        {"a house with room", TestLevel().Tower(here).House(there, 5).Line({6, 4}, {6, 6}).Line(there, {7, 5}),
         "Connect+ConnectGlow"},
        {"a ring of towers", roundTheCorner(TestLevel()), ""},
        {"a ring through a transformer", roundTheCorner(TestLevel().Transformer({6, 6})), "Connect+ConnectGlow"},
        {"broken and selected", broken(TestLevel().Tower(here).House(there, 5), here), ""},
        {"broken and beside", broken(TestLevel().Tower(here).House(there, 5), there), ""},
        {"a forest's second cell", behindForest(TestLevel().Tower(here)), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Begin(c.board);
        Select(here);
        // As a string_view the comparisons below look at the text; with the plain pointer, !=
        // would compare addresses.
        const std::string_view faces = c.faces;
        EXPECT_EQ(FacesOn(there), faces);
        // Without a button no link is attempted, and the last check, which expects one for
        // everything but "ConnectDisabled", would not fit.
        if (faces.empty()) continue;
        Connect(here, there);
        // A disabled button is tried as well: the two sizes must stay unlinked even when the
        // command is sent.
        EXPECT_EQ(At(here).GetConnection(1) == &At(there), faces != "ConnectDisabled");
    }
}

TEST_F(Construction, CommandsForWhatIsNotThereDoNothing) {
    Begin(TestLevel().Tower({0, 0}));
    Select({0, 0});
    EXPECT_EQ(FacesOn({-1, 0}), "");
    Connect({0, 0}, {1, 0});
    Messenger::Dispatch(CAddEntity{.type = CABLE, .coord = {1, 0}, .neighbour = &At({0, 0})});
    // Nor is there a free cell on a taken one, or off the board.
    for (const Point cell : {Point{0, 0}, {-1, 0}}) {
        Messenger::Dispatch(CAddEntity{.type = SmallTower, .coord = cell, .neighbour = &At({0, 0})});
    }
    EXPECT_EQ(At({0, 0}).Data().ConnectionCount(), 0);
    // The tower placed at the start is still the only entity in the level.
    EXPECT_EQ(game.Modules().level->CurrentLevel()->stage.size(), 1u);
}

TEST_F(Construction, ALineIsBuiltByTapsAndTakenDownForARefund) {
    TestLevel board;
    // The stock is part of the level, so it is set before Begin starts the board.
    board.level->FindCurrency(smallTowers)->SetAmount(3);
    Begin(board.Plant({6, 8}, 10).House({8, 9}, 10));
    // The first tap selects the plant, the next two build a tower each and the last links the
    // house: 3 - 2 = 1 remains.
    for (const Point cell : {Point{6, 8}, {7, 8}, {8, 8}, {8, 9}}) game.TapCell(cell);
    EXPECT_EQ(Stock(smallTowers), 1);
    EXPECT_NEAR(Supplied({8, 9}), 10, noise);
    // Reaching the house completes the line and ends the selection.
    EXPECT_EQ(EntitySelector::CurrentlySelected(), nullptr);
    // A tower in a straight horizontal line is turned by 90 degrees; the one at the corner, linked
    // to the left and upwards, stands at 45.
    EXPECT_NEAR(At({7, 8}).Object().EulerAngles().y, 90, 0.01f);
    EXPECT_NEAR(At({8, 8}).Object().EulerAngles().y, 45, 0.01f);

    Messenger::Dispatch(CDeleteEntity{&At({8, 8})});
    Settle();
    EXPECT_EQ(Stock(smallTowers), 2);
    EXPECT_NEAR(Supplied({8, 9}), 0, noise);
    // The selection falls back to the neighbour that remains, so the gap can be filled again
    // straight away.
    EXPECT_EQ(EntitySelector::CurrentlySelected(), &At({7, 8}));
    EXPECT_EQ(FacesOn({8, 8}), "Add");
    EXPECT_EQ(game.Modules().level->CurrentLevel()->stage.size(), 3u);
}

TEST_F(Construction, ATowerDraggedBetweenTwoEntitiesLinksThem) {
    Begin(TestLevel().Plant({4, 5}, 10).House(there, 10));
    DragBuilder builder(game.Modules());
    // The drag starts over {9, 9}, far from both entities; the last check makes sure that nothing
    // stays behind there.
    builder.OnPointerDown({.key = {.entityType = CABLE, .mode = GenericStatus::ADD}}, {9, 9});
    builder.MoveTo(here);
    // The house's cell is taken, so the tower stays at here and is linked to the house as well as
    // to the plant.
    builder.MoveTo(there);
    builder.OnPointerUp();
    Settle();
    EXPECT_EQ(At(here).Data().Type(), SmallTower);
    EXPECT_NEAR(Supplied(there), 10, noise);
    EXPECT_TRUE(game.Modules().level->GetGrid()->CoordIsFree({9, 9}));
}

// The plug that links a house floats in front of it, and leaves most of the house to be seen.
TEST_F(Construction, AConnectButtonLeavesTheHouseInSight) {
    Begin(TestLevel().Tower(here).House(there, 5));
    Select(here);
    const Camera& camera = *Camera::Main();
    const auto onScreen = [&](Vec3 point) { return Vec2{camera.WorldToScreenPoint(point)}; };
    std::vector<Vec2> face;
    for (const SceneObject* button : game.Modules().constructor->Buttons().Shown()) {
        // Skips the glow, which lies on the same cell under another material.
        if (button->GetComponent<MeshRenderer>()->sharedMaterial != ResourceManager::LoadMaterial("CableConnect"))
            continue;
        for (const Vec3& corner : button->GetComponent<MeshFilter>()->sharedMesh->Vertices())
            face.push_back(onScreen(button->TransformPoint(corner)));
    }
    // Stops the test here, since the code below reads exactly four corners; a second button or a
    // finer mesh would give more.
    ASSERT_EQ(face.size(), 4u);
    const Vec2 middle = (face[0] + face[1] + face[2] + face[3]) / 4.f;
    // Sorting by angle about the middle makes neighbours in the list neighbours on the outline,
    // which the edge test depends on.
    std::ranges::sort(face, {}, [&](Vec2 corner) { return std::atan2(corner.y - middle.y, corner.x - middle.x); });
    // The face is a parallelogram on the screen: a point lies on it when it is on the same side of all four edges.
    const auto covered = [&](Vec2 point) {
        int sides = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec2 edge = face[(i + 1) % 4] - face[i], towards = point - face[i];
            // The sign of the cross product tells the side. Four equal signs add up to 4 or -4; a
            // point outside gives mixed signs and a smaller sum.
            sides += edge.x * towards.y - edge.y * towards.x > 0 ? 1 : -1;
        }
        return std::abs(sides) == 4;
    };
    // Samples 3 * 3 * 3 = 27 points of the house, so at most 13 may lie behind the plug.
    const Vec3 house = At(there).Object().Position();
    int hidden = 0, seen = 0;
    for (const float x : {-0.4f, 0.f, 0.4f})
        for (const float z : {-0.4f, 0.f, 0.4f})
            for (const float y : {0.2f, 0.45f, 0.7f}) ++(covered(onScreen(house + Vec3{x, y, z})) ? hidden : seen);
    EXPECT_LT(hidden, seen) << hidden << " of " << hidden + seen;
}

TEST_F(Construction, SelectingAgainForgetsTheNeighboursThatLostTheirConnectButton) {
    Begin(TestLevel().Tower(here).House(there, 5));
    Select(here);
    EXPECT_THAT(EntityConstruction::HasConnectedIcon(), testing::ElementsAre(&At(there)));
    // A broken house can no longer be connected, so the second selection must drop it from the
    // list that the first one filled.
    Break(there);
    Select(here);
    EXPECT_THAT(EntityConstruction::HasConnectedIcon(), testing::IsEmpty());
}

}  // namespace
}  // namespace Corvane::Testing
