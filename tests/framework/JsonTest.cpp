/*
 * Pins the JSON format that objects are stored in: its exact text, the looser input it accepts,
 * its error messages and where stored texts are looked up. The sample types list their fields in
 * Describe, which serves both writing and reading. Their names, namespace included, appear in the
 * texts and messages, so renaming one changes what the tests expect. The last test works with real
 * settings and files under a HeadlessRun.
 */
#include "engine/host/HeadlessRun.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "framework/Point.h"
#include "framework/json/SerializationUtil.h"

#include <gmock/gmock.h>

namespace Sample {

using namespace PlexaGames;

enum class Mood { CALM, WINDY, STORMY };
// Values are single bits that can be combined. A combination is written as its names joined by
// commas, in the order declared here, and NONE as an empty text.
enum class Tags { NONE = 0, PRODUCER = 1, WIND = 4, SMALL = 1 << 20 };
constexpr Tags operator|(Tags a, Tags b) {
    return Tags(int(a) | int(b));
}

// Describe is virtual so that a list of pointers to this type writes the fields of the object
// actually held.
struct Thing {
    virtual ~Thing() = default;
    virtual void Describe(JsonFields& fields) = 0;
};
struct Mill : Thing {
    void Describe(JsonFields& fields) override { fields("at", at); }
    Corvane::Point at;
};
void DescribeSubtypes(JsonSubtypes<Thing>& types) {
    // This name is what "$type" carries. A name that was not added, such as "Sample.Dam", cannot
    // be read.
    types.Add<Mill>("Sample.Mill");
}

// The order of the calls in Describe is the order in the text. The order of the members matters
// too, because a test fills the record by position.
struct Record {
    void Describe(JsonFields& fields) {
        fields("flag", flag);
        fields("count", count);
        fields("reals", reals);
        fields("text", text);
        fields("mood", mood);
        fields("tags", tags);
        fields("byName", byName);
        fields("byMood", byMood);
        fields("byNumber", byNumber);
        fields("curve", curve);
        fields("things", things);
        fields("none", none);
    }

    bool flag = false;
    // Not zero, so that a text without this field can be seen to leave the default alone.
    int count = 9;
    std::vector<float> reals;
    std::string text;
    Mood mood{};
    std::vector<Tags> tags;
    std::map<std::string, Engine::Vec2> byName;
    std::map<Mood, int> byMood;
    std::map<int, std::string> byNumber;
    Engine::Curve curve;
    std::vector<std::shared_ptr<Thing>> things;
    std::vector<int> none;
};

namespace {

using testing::HasSubstr;

Record Read(std::string_view text) {
    return SerializationUtil::Deserialize<Record>(text);
}

// A raw string, so the escapes reach the reader as they stand. The comparison is exact, which
// makes every space and line break part of the format. A map with keys other than text is a list
// of Key and Value pairs, but an empty one is a pair of braces around a blank line.
constexpr std::string_view everyForm = R"({
    "flag": true,
    "count": -3,
    "reals": [
        0.1,
        2.0,
        0.3333333,
        3.4028234663852886E+38,
        -Infinity,
        NaN
    ],
    "text": "\"\\\a\n\0/\u00e5\ud83d\ude00",
    "mood": "STORMY",
    "tags": [
        "",
        "PRODUCER,WIND,SMALL"
    ],
    "byName": {
        "a\"b": {
            "x": 1.0,
            "y": 1.5
        }
    },
    "byMood": {

    },
    "byNumber": [
        {
            "Key": 12,
            "Value": ""
        }
    ],
    "curve": {
        "keys": [
            {
                "time": 1.0,
                "value": 2.0,
                "tangentMode": 5,
                "inTangent": 3.0,
                "outTangent": 4.0
            }
        ],
        "preWrapMode": "Loop",
        "postWrapMode": "ClampForever"
    },
    "things": [
        {
            "$id": "0",
            "$type": "Sample.Mill",
            "at": {
                "x": 4,
                "y": -5
            }
        },
        null,
        {
            "$ref": "0"
        }
    ],
    "none": []
})";

TEST(Json, EveryValueFormHasItsExactTextAndComesBack) {
    using Limits = std::numeric_limits<float>;
    using namespace std::string_literals;
    const auto mill = std::make_shared<Mill>();
    mill->at = {4, -5};
    // The text holds a null character, which the s suffix keeps from ending it. The same mill
    // stands in the list twice and is written once with an "$id" and then as a "$ref".
    const Record record{true,
                        -3,
                        {0.1f, 2, 1.0f / 3, Limits::max(), -Limits::infinity(), Limits::quiet_NaN()},
                        "\"\\\a\n\0/å😀"s,
                        Mood::STORMY,
                        {Tags::NONE, Tags::SMALL | Tags::WIND | Tags::PRODUCER},
                        {{"a\"b", {1, 1.5f}}},
                        {},
                        {{12, ""}},
                        {{{1, 2, 3, 4, 5}}, Engine::WrapMode::Loop},
                        {mill, nullptr, mill}};
    EXPECT_EQ(SerializationUtil::Serialize(record), everyForm);

    const Record back = Read(everyForm);
    // The records cannot be compared field by field, since NaN is not equal to itself. Writing the
    // copy again compares everything but identity.
    EXPECT_EQ(SerializationUtil::Serialize(back), everyForm);
    EXPECT_EQ(back.text, record.text);
    // Compares pointers: both entries must be one object again, not two equal ones.
    EXPECT_EQ(back.things.at(0), back.things.at(2));
}

TEST(Json, ReadsTheLooserFormsOfEarlierVersions) {
    // Comments, unknown members, a number for an enum, a whole number for a float, stray commas
    // between flags and text after the end are all accepted. A map keyed by an enum takes names as
    // keys, and 3.0 is good enough for an int.
    const Record record = Read(R"(// A comment.
        {"unknown": [1], /* another */ "mood": 2, "reals": [3], "text": "\/\u00C5", "tags": [",WIND,"],
         "byMood": [{"Key": "WINDY", "Value": 3.0}], "byName": {"n": {"y": 1}}} and what follows)");
    EXPECT_EQ(std::tuple(record.count, record.mood, record.text), std::tuple(9, Mood::STORMY, "/Å"));
    EXPECT_EQ(std::tuple(record.reals.at(0), record.tags.at(0), record.byMood.at(Mood::WINDY)),
              std::tuple(3.0f, Tags::WIND, 3));
    EXPECT_EQ(SerializationUtil::Deserialize<std::shared_ptr<Record>>("null"), nullptr);
}

// An error has to be a JsonError that contains the given words. 2147483648 is one more than an int
// holds, and 1e39 is beyond a float. In "PRODUCER, WIND" the space stays part of the second name.
// The 64 nested lists sit in an unknown member, so the depth limit also holds for values that are
// skipped.
TEST(Json, UnreadableTextsSayWhy) {
    const std::pair<std::string, const char*> cases[] = {
        {" ", "No input"},
        {R"({"count": 1x})", "Bad Int64 format with 1x"},
        {R"({"count": 1.2.3})", "Bad double format with 1.2.3"},
        {R"({"count": 2147483648})", "does not fit"},
        {R"({"count": NaN})", "does not fit"},
        {R"({"reals": [1e39]})", "does not fit"},
        {R"({"text": "\q"})", "scape"},
        {R"({"tags": ["PRODUCER, WIND"]})", "Cannot find enum name  WIND on type Sample.Tags"},
        {R"({"flag": 1, "mood": true})", ",\nEnumConverter encountered an unknown JSON data type"},
        {R"({"things": [{}]})", "Cannot create an instance of an interface or abstract type for Sample.Thing"},
        {R"({"things": [{"$type": "Sample.Dam"}]})", "Unable to locate specified type \"Sample.Dam\""},
        {R"({"things": [{"$ref": "4"}]})", "names no earlier object"},
        {R"({"curve": {"$id": "1"}, "things": [{"$ref": "1"}]})", ""},
        {R"({"byName": {"a": {"$id": "1"}}, "curve": {"$ref": "1"}})", "as another type"},
        {"{\"unknown\": " + std::string(64, '[') + std::string(64, ']') + "}", "Nested too deeply"},
    };
    for (const auto& test : cases)
        EXPECT_THAT([&] { Read(test.first); }, testing::ThrowsMessage<JsonError>(HasSubstr(test.second))) << test.first;
}

TEST(Json, StoredTextsMoveOverFromTheirOlderPlaces) {
    using namespace Engine;
    const HeadlessRun run;
    const std::string folder = Files::DataFolder().string() + "/";
    const auto load = [&](const std::string& name) {
        // -1 stands for "never called back", as no stored text here holds it.
        int value = -1;
        SerializationUtil::LoadJSON<int>(folder, name, [&](int read) { value = read; });
        return value;
    };
    // The older settings key is the folder and the name run together, and the older file is the
    // name with .json added. Both are loaded by the bare name.
    Settings::SetString(folder + "oldKey", "1");
    Files::Write(folder + "oldFile.json", "2");
    Files::Write(folder + "broken.json", "{");
    SerializationUtil::SaveJSON("fresh", 3);
    // The order in which these arguments are evaluated is not fixed, which is fine because the
    // loads do not depend on each other.
    EXPECT_EQ(std::tuple(load("oldKey"), load("oldFile"), load("absent")), std::tuple(1, 2, -1));
    EXPECT_THROW(load("broken"), JsonError);

    Settings::Forget();
    // The first load moved the text into the settings, so the new content of the file is no longer
    // looked at and 2 comes back. Reading after Forget shows that the move was stored.
    Files::Write(folder + "oldFile.json", "5");
    EXPECT_EQ(std::tuple(Settings::GetString("oldKey"), load("oldFile"), load("fresh")), std::tuple("1", 2, 3));
    // A text that could not be read is not moved.
    EXPECT_FALSE(Settings::HasKey("broken"));
}

}  // namespace
}  // namespace Sample
