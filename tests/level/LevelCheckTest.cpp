/*
 * Checks which level texts LevelCheck::Read takes or refuses, and that a level it has read keeps
 * its events when written back. Cases built by With start from one sound level and change one
 * value in it, so that a refusal has a single cause. The paths to those values rely on the order
 * of entities and events in that file, so reordering it breaks cases here.
 */
#include "level/LevelCheck.h"

#include "engine/platform/Files.h"
#include "level/events/MessageTrigger.h"
#include "level/events/SimpleEvents.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Corvane::Testing {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

// The path is relative, so the tests have to run from the project's root; without the file,
// value() throws.
std::string SoundText() {
    return Files::Read("tests/fuzz/corpus/level/every-event.json").value();
}

// The sound level with one value replaced, or removed when the new one is empty.
std::string With(const std::string& path, const std::string& value) {
    Json level = Json::parse(SoundText());
    const Json::json_pointer place(path);
    // The mark is swapped for the raw value only after the dump, because the library would write
    // NaN as null and throw on broken UTF-8. The first "?" found is replaced, so the sound level
    // may not hold an earlier one. Assigning also creates a member that is missing, and removal
    // works for members of objects, not of lists.
    level[place] = "?";
    if (value.empty()) level[place.parent_pointer()].erase(place.back());
    std::string text = level.dump();
    return value.empty() ? text : text.replace(text.find("\"?\""), 3, value);
}

std::string Repeated(const std::string& element, int count) {
    std::string list = "[" + element;
    for (int i = 1; i < count; ++i) list += "," + element;
    return list + "]";
}

TEST(LevelCheck, RefusesEachFaultWithItsReason) {
    // Order matters where a text has several faults: 513 nulls are reported as too many entities
    // and not as a null one. The 256 empty entries are over the limit since the sound level's
    // trigger counts too. Bad bytes are refused in comments as well as in names, and column 17 is
    // the first off the grid, since 16 passes in the next test.
    const std::pair<std::string, const char*> cases[] = {
        {SoundText() + std::string(LevelCheck::maxBytes, ' '), "longer than"},
        {"", "No input"},
        {"null", "holds no level"},
        {SoundText() + "{}", "Expected the end of the text"},
        {SoundText() + "\n// a comment\nnull", "Expected the end of the text"},
        {With("/stage/0/_prefabName", "\"Plant\xE9\""), "is no UTF-8"},
        {With("/stage/0/_prefabName", "\"Plant\xC0\xAF\""), "is no UTF-8"},
        {With("/stage/0/_prefabName", "\"Plant\xED\xA0\x80\""), "is no UTF-8"},
        {SoundText() + " // \xF4\x90\x80\x80", "is no UTF-8"},
        {With("/stage/0/_prefabName", std::string("\"Pl\0nt\"", 7)), "is a control character"},
        {With("/stage/0/_prefabName", "\"Plant\x01\""), "is a control character"},
        {With("/stage/0/_prefabName", "\"Plant\x1F\""), "is a control character"},
        {SoundText() + "\v", "is a control character"},
        {SoundText() + " // " + std::string(LevelCheck::maxBytes / 2, '\x01'), "is a control character"},
        {With("/levelData", ""), "no valid \"levelData\""},
        {With("/levelData/currencies", "null"), "no valid \"currencies\""},
        {With("/grid", ""), "no valid \"grid\""},
        {With("/grid", "null"), "no valid \"grid\""},
        {With("/grid/columns", "65"), "1 to 64 cells"},
        {With("/grid/rows", "0"), "1 to 64 cells"},
        {With("/grid/cellWidth", "0"), "cell size"},
        {With("/grid/cellHeight", "2000000000"), "cell size"},
        {With("/grid/subDivColumns", "1"), "sub-division"},
        {With("/grid/subDivRows", "2000000000"), "sub-division"},
        {With("/grid/excludes", Repeated("{}", 20000)), "taken cells"},
        {With("/stage", Repeated("null", 513)), "more than 512 entities"},
        {With("/timeLine/_timeLine", Repeated("{}", 256)), "more than 256 events"},
        {With("/stage/1", "null"), "An entity is null"},
        {With("/timeLine/_timeLine/0", "null"), "time line is null"},
        {With("/timeLine/_timeLine/0/events/3", "null"), "An event is null"},
        {With("/events/0", "null"), "A trigger is null"},
        {With("/stage/1/$type", "\"Corvane.Data.CastleDefinition\""), "CastleDefinition"},
        {With("/stage/1/_type", "\"CABLE\""), "(3, 2) is of no known type"},
        {With("/stage/1/_type", "\"CONSUMER,SMALL\""), "does not fit its class"},
        {With("/stage/5/$type", "\"Corvane.Data.ProducerDefinition\""), "does not fit its class"},
        {With("/stage/1/_coord/x", "17"), "(17, 2) is off the grid"},
        {With("/stage/1/_coord/x", "2"), "Two entities stand at (2, 2)"},
        {With("/stage/1/_connections/0/y", "1"), "no neighbouring cell"},
        {With("/stage/1/_connections/0/x", "-2147483648"), "no neighbouring cell"},
        {With("/stage/1/_connections", Repeated("{}", 5)), "4"},
        {With("/stage/1/_connections/1/x", "1"), "(3, 2) is linked twice to one neighbour"},
        {With("/stage/6/_rotation", "4"), "(7, 7) is turned 4 times, not 0 to 3"},
        {With("/stage/0/_rotation", "-1"), "(2, 2) is turned -1 times"},
        {With("/stage/0/_maxProduction", "Infinity"), "\"_maxProduction\" is not a finite number"},
        {With("/timeLine/_timeLine/0/events/3/value", "NaN"), "\"value\" is not a finite number"},
        {With("/levelData/perfectProgressTime", "0"), "progress time is not positive"},
        {With("/levelData/environmentPrefab", "\"Tutorial01\""), "is no environment"},
        {With("/levelData/tutorialPrefab", "\"Tornado\""), "is no tutorial"},
        {With("/stage/0/_prefabName", "\"environment_Default\""), "is no entity"},
    };
    for (const auto& [text, reason] : cases) {
        // Names the text anew because some compilers let no lambda capture a structured binding.
        // The matcher calls the lambda itself and checks the message as well as the type.
        const auto read = [&source = text] { LevelCheck::Read(source); };
        EXPECT_THAT(read, testing::ThrowsMessage<LevelRefused>(HasSubstr(reason)));
    }
}

TEST(LevelCheck, TakesALevelAtItsLimitsAndFillsInWhatIsMissing) {
    EXPECT_NO_THROW(LevelCheck::Read(TestLevel::Crowded(512).Text()));
    // With the trigger this makes 256 events, the most allowed.
    EXPECT_NO_THROW(LevelCheck::Read(With("/timeLine/_timeLine", Repeated("{}", 255))));
    EXPECT_NO_THROW(LevelCheck::Read(With("/stage/1/_coord/x", "16")));
    EXPECT_NO_THROW(LevelCheck::Read(With("/stage/6/_rotation", "3")));
    // Blanks and comments may follow the level; a further value is refused above, even behind a
    // comment.
    EXPECT_NO_THROW(LevelCheck::Read(SoundText() + " \r\n// a comment\n/* and another */\t"));
    EXPECT_NO_THROW(LevelCheck::Read(With("/stage/0/_prefabName", "\"Pl\xC3\xA4nt \xEF\xBF\xBD \xF0\x9F\x8C\xAC\"")));

    const auto level = LevelCheck::Read(With("/grid/columns", "64"));
    EXPECT_EQ(level->startWeather.maxSun, 20);
    EXPECT_EQ(level->levelData.threeStarTime, 60);
}

TEST(LevelText, EveryEventIsWrittenBackAsItWasRead) {
    const Json source = Json::parse(SoundText());
    const std::string text = LevelCheck::Read(SoundText())->ToJson();
    const Json written = Json::parse(text);

    // Compared as parsed values, so that spacing and the order of members do not count but the
    // order of lists does.
    EXPECT_EQ(written["timeLine"], source["timeLine"]);
    // The single evt of a trigger is read into a list and written under events, and the evt key is
    // not written.
    EXPECT_EQ(written["events"][0]["events"], Json::array({source["events"][0]["evt"]}));
    EXPECT_FALSE(written["events"][0].contains("evt"));
    // Reading its own output must give the same text, so saving a level again changes nothing
    // more.
    EXPECT_EQ(LevelCheck::Read(text)->ToJson(), text);
}

}  // namespace
}  // namespace Corvane::Testing
