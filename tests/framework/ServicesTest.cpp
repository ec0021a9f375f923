/*
 * Checks the framework's helpers against small fixed inputs, from the caller names in log lines to
 * resource lookup, tile points and encrypted texts. The logger and resource tests touch state
 * shared by the whole process, so they capture the log or pick an unused name before they act. The
 * rest compare return values.
 */
#include "engine/host/HeadlessRun.h"
#include "engine/math/Curve.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "framework/D.h"
#include "framework/DeviceTable.h"
#include "framework/Point.h"
#include "framework/ResourceManager.h"
#include "framework/diagnostics/SystemLogger.h"
#include "framework/util/BuildSettings.h"
#include "framework/util/CryptoHelper.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Corvane::Managers {

using namespace Engine;
using namespace PlexaGames;

// Logs from a constructor, a method and a nested static function. Spawn has templates and a comma
// in its signature, so a caller's name cut out at the wrong place would show in the expected text.
struct Talker {
    Talker() { D::Log(nullptr); }
    std::vector<int>* Spawn(std::pair<int, int>) const { return D::Warn("a", nullptr, 3, Point{1, 2}), nullptr; }
    struct Inner {
        static void Fail() { D::Err(WrapMode::Loop); }
    };
};

TEST(Logger, NamesItsCaller) {
    const Support::LogCapture log;
    Talker().Spawn({});
    Talker::Inner::Fail();
    EXPECT_EQ(log.text, "Corvane.Managers.Talker.ctor : null\n"
                        "Corvane.Managers.Talker.Spawn : a null 3 Point {x:1, y:2}\n"
                        "Corvane.Managers.Talker+Inner.Fail : Loop\n");
}

TEST(Logger, SamplesMemoryOnceAMinute) {
    HeadlessRun run;
    SceneObject::Create("Diagnostics").AddComponent<SystemLogger>();
    // Three rows in 150 seconds at one a minute mean that the first is written early, as at 0, 60
    // and 120 seconds.
    run.Wait(150);
    EXPECT_THAT(Files::Read(Files::DataFolder() / "syslog.csv").value_or(""),
                testing::MatchesRegex("Time;Mem total;Mem allocated\n([-0-9 :]+;[1-9][0-9]*;[0-9]+\n){3}"));
}

TEST(Resources, AreSharedByFileNameAndMissingOnesAreNotRemembered) {
    const HeadlessRun run;
    // The count makes a new name if the test is repeated in one process, where the material
    // registered last time may still be known.
    const std::string name = fmt::format("Test{}", Resources::Names<Material>("Materials/").size());
    EXPECT_EQ(ResourceManager::LoadMaterial(name), nullptr);
    Resources::Register<Material>("Materials/" + name, [] { return std::make_shared<Material>(); });
    ASSERT_NE(ResourceManager::LoadMaterial(name), nullptr);
    EXPECT_EQ(ResourceManager::LoadMaterial("Elsewhere/" + name), ResourceManager::LoadMaterial(name));
    EXPECT_NE(ResourceManager::LoadSprite("IconBack"), nullptr);
}

TEST(Resources, NamesCannotLeaveTheirFolder) {
    EXPECT_TRUE(ResourceManager::LoadData("defaults"));
    EXPECT_FALSE(ResourceManager::LoadData("../Localization/manifest"));
    EXPECT_FALSE(ResourceManager::LoadData(std::string("defaults.json\0x", 15)));
    EXPECT_FALSE(Resources::LoadText((Resources::Root() / "Data/defaults").string()));
}

TEST(DeviceTable, KnowsModelsByTheirExactName) {
    const DeviceTable table;
    const std::tuple<const char*, int, float> rows[] = {
        {"iPhone3,1", 0, 0.5f}, {"iPad4,9", 1, 1}, {"iPad6,8", 2, 1}, {"ipad6,8", 0, 1}, {"Desktop", 2, 1}};
    for (const auto& [model, level, resolution] : rows)
        EXPECT_EQ(std::pair(table.GetInfoFor(model).level, table.GetInfoFor(model).resolution),
                  std::pair(level, resolution))
            << model;
}

TEST(Point, TruncatesWrapsAndTurns) {
    // -1.5 and 2.5 lose their fraction toward zero; rounding down would give -2.
    EXPECT_EQ(Point(-3, 5) * 0.5f, Point(-1, 2));
    EXPECT_EQ(Point(INT_MAX, 0) + Point::one, Point(INT_MIN, 1));
    EXPECT_EQ(Point(1, 1).GetHashCode(), 488581991);
    EXPECT_TRUE(Point::zero.Below(Point::up) && Point::zero.Right(Point::left) && !Point::zero.Above(Point::up));

    std::vector<Point> tiles{{7, 7}, {1, 2}};
    // Seven turns leave 3 after whole rounds of 4. The first tile stays, and (1, 2) goes by way of
    // (2, -1) and (-1, -2) to (-2, 1).
    EXPECT_EQ(Points::Rotate(tiles, 0, 7), 3);
    EXPECT_THAT(tiles, testing::ElementsAre(Point(7, 7), Point(-2, 1)));
    // From turn 3 to turn 1 is a half turn, which negates both offsets.
    Points::Rotate(tiles, 3, 1);
    EXPECT_EQ(tiles[1], Point(2, -1));
}

TEST(Utilities, ParseSettingsAndLockTexts) {
    using Plexa::BuildShared;
    EXPECT_TRUE(BuildShared::ParseStringTo<bool>("Enabled"));
    EXPECT_EQ(BuildShared::ParseStringTo<WrapMode>("pingpong"), WrapMode::PingPong);
    // Text after the digits spoils the whole number, so the result is 0 and not 12.
    EXPECT_EQ(BuildShared::ParseStringTo<int>("12 volts"), 0);

    const std::string locked = CryptoHelper::EncryptString("blåbær", "phrase");
    EXPECT_EQ(CryptoHelper::DecryptString(locked, "phrase"), "blåbær");
    // Passes whether a wrong phrase gives nothing or other bytes.
    EXPECT_NE(CryptoHelper::DecryptString(locked, "wrong"), "blåbær");
    EXPECT_EQ(CryptoHelper::DecryptString("short", "phrase"), std::nullopt);
}

}  // namespace Corvane::Managers
