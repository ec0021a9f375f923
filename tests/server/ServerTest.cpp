/*
 * Tests the community server on two levels: most fixtures post straight to a Backend under a clock
 * that the tests can move, while WebTest sends real HTTP requests to a server in this process or
 * in one of its own. To try old data, a function is handed to the fixture and writes rows straight
 * into the database file, past the checks of an upload. CheckCount wraps the level check with a
 * counter, so that tests can tell when a stored level is checked and that it is not checked again.
 * The fixtures depend on the order of their bases, as the backend keeps using the counter and the
 * memory of the others.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "server/BackendFixture.h"
#include "server/CommunityServer.h"
#include "support/ServerProcess.h"

namespace Corvane::Server {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

// Room for one player's 21 levels, which fill a list and one more.
struct CrowdTest : BackendTest {
    CrowdTest() : BackendTest({.limits = {.uploadsPerDevice = 21}}) {}
};

// Puts name, rating and votes into one line per level, so that a single ElementsAre compares the
// order of a list together with its figures. The list must hold a value.
std::vector<std::string> Summaries(const LevelListData::Levels& levels) {
    std::vector<std::string> lines;
    for (const auto& level : levels.value())
        lines.push_back(fmt::format("{} {}% of {}", level.name, level.rating, level.votes));
    return lines;
}

TEST_F(BackendTest, ListsFollowVotesDatesAndOwners) {
    const std::string first = Upload(ada, 1, "A");
    const std::string second = Upload(bo, 2, "B'); DROP TABLE levels;--");
    Upload(ada, 3, "C");
    // The same level text from another player gives back the first hash and stores nothing new:
    // the lists below still show it as "A", owned by ada.
    EXPECT_EQ(Upload(bo, 1, "Thief"), first);
    Vote(ada, first, "0");
    // A second session of ada's device votes again. The vote replaces the device's earlier 0
    // instead of adding to it, hence "100% of 1" below and not "50% of 2".
    Vote(LogIn("did-ada"), first, "1");
    Vote(ada, second, "1");
    Vote(bo, second, "0");

    const LevelListData lists = Lists(LogIn("did-ada"));
    // The quote and the SQL in the name must come back letter for letter, and the table must still
    // be there to list it. One vote of 1 and one of 0 make 50%.
    const std::string b = "B'); DROP TABLE levels;-- 50% of 2";
    EXPECT_THAT(Summaries(lists.top), ElementsAre("A 100% of 1", b, "C 0% of 0"));
    EXPECT_THAT(Summaries(lists.news), ElementsAre("C 0% of 0", b, "A 100% of 1"));
    EXPECT_THAT(Summaries(lists.user), ElementsAre("C 0% of 0", "A 100% of 1"));

    // Plain auto copies the level out of the reply, which is a temporary that ends with this
    // statement. A reply of another type makes the cast throw and fails the test.
    const auto level = dynamic_cast<LevelResponseData&>(*Post(bo, "", {{"level", first}}));
    EXPECT_EQ(std::tie(level.hash, level.data, level.created),
              std::tuple(first, SampleLevel(1), "2023-11-14 22:13:20"));
}

TEST_F(CrowdTest, ListsAreCappedAndChanceReachesEveryLevel) {
    // Nothing is stored yet, so there is no level to draw.
    EXPECT_EQ(Post(ada, "random")->code, 404);
    std::set<std::string> stored, drawn;
    for (int number = 0; number < 21; ++number) stored.insert(Upload(ada, number));
    // If each of the 21 levels is equally likely, the chance that 1000 draws miss one is about 21
    // * (20/21)^1000, or 1 in 10^19 or less, so this does not fail by bad luck.
    for (int draw = 0; draw < 1000; ++draw) drawn.insert(Post(bo, "random")->GetCommand("level"));
    EXPECT_EQ(drawn, stored);
    const LevelListData lists = Lists(ada);
    // All 21 levels are ada's, so her own list would also pass 20 if it were not capped.
    EXPECT_THAT((std::array{lists.top->size(), lists.news->size(), lists.user->size()}), testing::Each(20u));
}

TEST_F(BackendTest, BadCallsGetACodeAndAMessageAndChangeNothing) {
    const std::string hash = Upload(ada, 0);
    // Asking for a session without naming a device gives a guest, who may read the lists but gets
    // 401 for a vote or an upload in the cases below.
    const Reply anonymous = Post({}, "list", {{"auth", "true"}});
    const Credentials guest{anonymous->sid, anonymous->token};
    const std::string level = SampleLevel(1), jpg = SampleJpg();
    // Each row is wrong in one respect, such as ada's session with bo's token, a vote of 2, a PNG
    // as preview, or text after the end of the level. The last preview is a valid JPEG with
    // 1,048,576 zero bytes behind it, so its size alone must bring the 413.
    const struct {
        Credentials player;
        const char* page;
        Fields fields;
        int code;
    } cases[] = {
        {{}, "list", {{"auth", "false"}}, 401},
        {{ada.sessionId, bo.token}, "list", {}, 401},
        {guest, "vote", {{"levelID", hash}, {"vote", "1"}}, 401},
        {guest, "AddLevelData", {{"data", level}, {"preview", jpg}}, 401},
        {{}, "", {{"auth", "true"}, {"did", "????"}}, 400},
        {ada, "admin", {}, 404},
        {ada, "", {{"level", "' OR 1=1 --"}}, 404},
        {ada, "vote", {{"levelID", hash}, {"vote", "2"}}, 400},
        {ada, "vote", {{"levelID", "none"}, {"vote", "1"}}, 404},
        {ada, "AddLevelData", {{"data", level}}, 400},
        {ada, "AddLevelData", {{"data", "{}"}, {"preview", jpg}}, 400},
        {ada, "AddLevelData", {{"data", level + "// \xFF"}, {"preview", jpg}}, 400},
        {ada, "AddLevelData", {{"data", level + "{}"}, {"preview", jpg}}, 400},
        {ada, "AddLevelData", {{"data", level}, {"preview", ImageCodec::EncodePng(Bitmap(4, 4))}}, 400},
        {ada, "AddLevelData", {{"data", level}, {"preview", jpg + std::string(1 << 20, 0)}}, 413},
    };
    // Taken by reference, because the index printed on failure is the distance of the row from the
    // start of the array; a copy would lie outside it.
    for (const auto& test : cases) {
        const Reply reply = Post(test.player, test.page, test.fields);
        EXPECT_EQ(reply->code, test.code) << &test - cases;
        EXPECT_THAT(reply->message, HasSubstr(" "));
    }
    // Only the first upload is left, without votes. Its name is empty, so the line starts with the
    // blank.
    EXPECT_THAT(Summaries(Lists(guest).news), ElementsAre(" 0% of 0"));
}

TEST_F(BackendTest, SessionsExpireAndNoSecretIsStored) {
    Upload(ada, 0, "Findable author");
    std::string stored;
    // Reads all files in the folder, since SQLite may keep recent changes in a journal beside the
    // database.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) stored += Files::Read(file).value();
    // Proves that the search does see stored text; without this, not finding the secrets would
    // mean nothing.
    EXPECT_NE(stored.find("Findable author"), std::string::npos);
    for (const std::string& secret : {ada.sessionId, ada.token, std::string("did-ada")})
        EXPECT_EQ(stored.find(secret), std::string::npos);

    // The limit is exclusive: a session works one second before its full age and is refused at
    // exactly that age. The successful call in between must not prolong it.
    now += CommunityStore::sessionSeconds - 1;
    EXPECT_EQ(Post(ada, "list")->code, 200);
    now += 1;
    EXPECT_EQ(Post(ada, "list")->code, 401);
}

// Texts that an older server stored, with the hashes it gave them: the first can be played today, the others not.
const std::vector<std::string>& OlderTexts() {
    // The second and third texts end in bytes that are not UTF-8 and in a control character. The
    // last has a zero byte inside, so its length of 10 is given; without it the string would end
    // after the colon, at 8.
    static const std::vector<std::string> texts{SampleLevel(1), SampleLevel(2) + "// \xFF\xFE", SampleLevel(3) + "\x01",
                                                std::string("{\"grid\":\0}", 10)};
    return texts;
}

// Ten bytes of the digest make 20 hex digits. The setup stores levels under this hash and the
// tests ask for them by it, so both must use this one function.
std::string OlderHash(const std::string& text) {
    return Crypto::Hex(Crypto::Digest(text).substr(0, 10));
}

void StoreAsAnOlderServer(const std::string& file) {
    // Creates the tables, so that the plain connection below only has to add rows.
    const CommunityStore made(file);
    Database older(file, "");
    // The first row of the new table gets the id 1, which the inserts below name as the device. It
    // is ada's device, so the older levels appear in her own list.
    older.Execute("INSERT INTO devices (digest) VALUES (?)", Blob{Crypto::Digest("did-ada")});
    for (const std::string& text : OlderTexts()) {
        older.Execute("INSERT INTO levels (hash, device, author, created) VALUES (?, 1, 'Older', 1)", OlderHash(text));
        // The id is read before this insert runs, so it is still that of the level just added, and
        // text and level share one id. The blob keeps bytes that are not valid text.
        older.Execute("INSERT INTO contents VALUES (?, ?, ?)", older.LastInsertedId(), Blob{text}, Blob{SampleJpg()});
    }
}

// Counts the checks of levels, before the backend is made.
struct CheckCount {
    // The function keeps a pointer to this object, which must therefore outlive the backend.
    // Fixtures list CheckCount before BackendTest, so that it is built first and destroyed last.
    BackendSettings Counting(bool inBackground) {
        return {.checkLevel =
                    [this](std::string_view text) {
                        // Counted before the reading, so that a level whose check fails by
                        // throwing counts as well.
                        ++checks;
                        LevelCheck::Read(text);
                    },
                .checkStoredLevels = inBackground};
    }
    // Until the pass through the stored levels has checked them all.
    void Passed(int stored) {
        // Gives up after 10,000 waits of at least a millisecond each, so ten seconds or more. A
        // failed ASSERT leaves only this function, and the calling test goes on.
        for (int wait = 0; wait < 10'000 && checks < stored; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(checks, stored) << "the pass through the stored levels never ended";
    }

    // Atomic, because the pass in the background counts while the test reads.
    std::atomic<int> checks = 0;
};

// Without the pass through the stored levels, or once it has checked them all.
struct OlderStoreTest : CheckCount, BackendTest, testing::WithParamInterface<bool> {
    OlderStoreTest() : BackendTest(Counting(GetParam()), &StoreAsAnOlderServer) {}

    // Reads through a connection of its own, past the backend, to see what the file really holds.
    // The order by id makes two results comparable as plain strings.
    std::string StoredTexts() {
        Database reader(folder.Path() + "/test.sqlite", "");
        std::string texts;
        for (Rows rows = reader.Query("SELECT text FROM contents ORDER BY id"); rows.Next();)
            texts += rows.Bytes(0) + "|";
        return texts;
    }
};
INSTANTIATE_TEST_SUITE_P(InTheBackground, OlderStoreTest, testing::Bool());

// No stored level is served otherwise than as it was stored: one that cannot be played today is refused, and left out.
TEST_P(OlderStoreTest, LevelsThatCannotBePlayedTodayAreNeitherServedNorListedAndStayAsTheyAre) {
    // In the other run there is no pass to wait for, and the requests below bring about the checks
    // themselves.
    if (GetParam()) Passed(int(OlderTexts().size()));
    const std::string stored = StoredTexts();
    const std::string playable = OlderHash(OlderTexts().front());
    EXPECT_EQ(backend.LinkPage(playable).status, 200);
    const auto level = dynamic_cast<LevelResponseData&>(*Post(bo, "", {{"level", playable}}));
    EXPECT_EQ(level.data, OlderTexts().front());
    // Skips the one playable text. The rest answer 410 and not the 404 of an unknown hash, as the
    // level exists but is no longer served.
    for (const std::string& text : std::span(OlderTexts()).subspan(1)) {
        EXPECT_EQ(backend.LinkPage(OlderHash(text)).status, 410);
        const Reply refused = Post(bo, "", {{"level", OlderHash(text)}});
        EXPECT_EQ(refused->code, 410) << text;
        EXPECT_THAT(refused->message, HasSubstr("older server"));
    }
    // Four levels are stored, so if the broken ones took part in an even draw, 50 hits on the
    // playable one would have a chance of 1 in 4^50.
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(Post(bo, "random")->GetCommand("level"), playable);

    Upload(bo, 4, "New");
    const LevelListData lists = Lists(ada);
    EXPECT_THAT(Summaries(lists.top), ElementsAre("New 0% of 0", "Older 0% of 0"));
    EXPECT_THAT(Summaries(lists.news), ElementsAre("New 0% of 0", "Older 0% of 0"));
    EXPECT_THAT(Summaries(lists.user), ElementsAre("Older 0% of 0"));
    // The old texts are still there byte for byte and in place, with only the new upload added
    // behind them.
    EXPECT_EQ(StoredTexts(), stored + SampleLevel(4) + "|");
    // Four stored levels and one upload make five checks in both runs, although the levels were
    // asked for, drawn and listed many times: a result is kept, whether good or bad.
    EXPECT_EQ(checks, int(OlderTexts().size()) + 1) << "a level was checked twice";
}

// Sixty levels that can be played today, and thirty newer ones that cannot, with the best rating.
constexpr int playableLevels = 60, storedLevels = 90;

void StoreManyAsAnOlderServer(const std::string& file) {
    const CommunityStore made(file);
    Database older(file, "");
    older.Execute("INSERT INTO devices (digest) VALUES (?)", Blob{Crypto::Digest("did-ada")});
    // One transaction for all 180 inserts, as SQLite would otherwise commit each of them
    // separately, which is slow.
    older.Transact([&] {
        for (int number = 0; number < storedLevels; ++number) {
            // Numbers 0 to 59 are playable and rated 0, 60 to 89 are broken and rated 100. All are
            // created at 1, so only the order of insertion makes the broken ones newer. They thus
            // stand before the playable ones both by rating and by age.
            const bool playable = number < playableLevels;
            const std::string text = SampleLevel(number) + (playable ? "" : "\x01");
            older.Execute("INSERT INTO levels (hash, device, author, created, rating, votes) VALUES (?, 1, ?, 1, ?, 1)",
                          OlderHash(text), std::string_view(playable ? "Older" : "Broken"),
                          std::int64_t{playable ? 0 : 100});
            older.Execute("INSERT INTO contents VALUES (?, ?, ?)", older.LastInsertedId(), Blob{text},
                          Blob{SampleJpg()});
        }
    });
}

struct LargeStoreTest : CheckCount, BackendTest {
    LargeStoreTest() : BackendTest(Counting(false), &StoreManyAsAnOlderServer) {}
};

// A server answers before it has checked what it stores: the lists and the draw check only the levels that they are
// about to show, and show none that fails.
TEST_F(LargeStoreTest, ListsCheckOnlyWhatTheyShow) {
    EXPECT_EQ(checks, 0);
    const LevelListData lists = Lists(ada);
    const std::vector<std::string> older(CommunityStore::listLength, "Older 0% of 1");
    EXPECT_EQ(Summaries(lists.top), older);
    EXPECT_EQ(Summaries(lists.news), older);
    EXPECT_EQ(Summaries(lists.user), older);
    // At most 30 + 2 * 20 = 70 of the 90: the thirty broken ones are passed over once, and twenty
    // are shown by rating and twenty by age. The player's own list adds none, as all levels are
    // ada's and it runs by age too.
    EXPECT_LE(checks, storedLevels - playableLevels + 2 * CommunityStore::listLength);
    const int listed = checks;
    // The same lists again must be answered from the results already kept.
    Lists(ada);
    EXPECT_EQ(checks, listed);
}

TEST_F(LargeStoreTest, DrawsCheckOnlyWhatTheyDraw) {
    EXPECT_EQ(checks, 0);
    std::set<std::string> drawn;
    // Twenty draws among 90 levels, a third of them broken: without a check, all would hit
    // playable ones with a chance of only (2/3)^20, about 1 in 3000.
    for (int draw = 0; draw < 20; ++draw) drawn.insert(Post(bo, "random")->GetCommand("level"));
    for (const std::string& hash : drawn)
        EXPECT_EQ(dynamic_cast<LevelResponseData&>(*Post(bo, "", {{"level", hash}})).name, "Older");
    EXPECT_LT(checks, storedLevels);
}

// A memory that a crowd holds whole from before the server starts.
struct FullMemory {
    FullMemory() { EXPECT_TRUE(crowd.Resize(memory.Total())); }

    // Declared before the hold, which is opened from it and must be given up first.
    Shares memory{std::size_t{64} << 20, std::size_t{8} << 20};
    Shares::Hold crowd = memory.OpenShared();
};

// FullMemory comes first, so that the memory is taken before the backend starts its pass, and is
// still there when the backend ends.
struct StoredCheckRoomTest : FullMemory, CheckCount, BackendTest {
    StoredCheckRoomTest() : BackendTest(WithMemory(Counting(true)), &StoreAsAnOlderServer) {}

    BackendSettings WithMemory(BackendSettings settings) {
        settings.memory = &memory;
        return settings;
    }
};

// The check of a stored level holds as much as an upload's, so it waits for room as an upload does: a request that
// needs it is answered 503 meanwhile, and the level is checked once there is room, neither refused nor served
// unchecked.
TEST_F(StoredCheckRoomTest, TheCheckOfAStoredLevelWaitsForRoomInTheMemory) {
    const std::string playable = OlderHash(OlderTexts().front());
    EXPECT_EQ(backend.LinkPage(playable).status, 503);
    EXPECT_EQ(Post(bo, "", {{"level", playable}})->code, 503);
    EXPECT_EQ(Post(bo, "list")->code, 503);
    // Room is asked for before the check starts, so not one level has been read so far, neither by
    // the pass nor for the three requests.
    EXPECT_EQ(checks, 0);

    crowd.Resize(0);
    Passed(int(OlderTexts().size()));
    EXPECT_EQ(dynamic_cast<LevelResponseData&>(*Post(bo, "", {{"level", playable}})).data, OlderTexts().front());
    // The crowd holds nothing since its resize, so anything left here would be room that a check
    // or a request did not give back.
    EXPECT_EQ(memory.Held(), 0U);
}

// Twenty sign-ins of one device within one second, on a new file and on one whose sessions were not yet numbered.
TEST(SessionTest, ADeviceKeepsItsEightNewestSessionsThoughMadeInOneSecond) {
    // Without row ids the rows are kept by digest, so nothing in this table tells which session
    // came first.
    constexpr const char* olderSessions = "CREATE TABLE sessions (digest BLOB PRIMARY KEY, token_digest BLOB NOT NULL, "
                                          "device INTEGER, expires INTEGER NOT NULL) WITHOUT ROWID;";
    for (const char* schema : {"", olderSessions}) {
        TemporaryFolder folder;
        const std::string file = folder.Path() + "/test.sqlite";
        // A temporary that writes the schema and closes the file again before the backend opens
        // it.
        Database(file, schema);
        Backend backend(file, {.clock = &AtOne});
        const auto post = [&](Fields fields, const Credentials& player = {}) {
            return ReadReply(backend.Post({"list", std::move(fields), player, 1, "198.51.100.7"}).body);
        };
        std::vector<Credentials> sessions;
        for (int signIn = 0; signIn < 20; ++signIn) {
            const Reply reply = post({{"auth", "true"}, {"did", DeviceData("did-ada")}});
            sessions.push_back({reply->sid, reply->token});
        }
        std::vector<int> codes;
        // Asked only after the last sign-in, oldest session first, so that the codes line up with
        // the expected ones: twelve times 401, then eight times 200.
        for (const Credentials& session : sessions) codes.push_back(post({}, session)->code);
        std::vector<int> newest(20, 401);
        std::fill(newest.end() - 8, newest.end(), 200);
        EXPECT_EQ(codes, newest) << schema;
    }
}

struct WebTest : testing::Test, Owner {
    HttpResponse Ask(HttpRequest request) {
        HttpResponse response;
        // Sending returns at once and the answer arrives while frames run. The callback writes to
        // a local variable, so this function must not return before nothing is in flight.
        Http::Send(this, std::move(request), [&](HttpResponse answer) { response = std::move(answer); });
        while (Http::InFlight() > 0) run.Frames();
        return response;
    }

    HeadlessRun run;
    TemporaryFolder folder;
};

TEST_F(WebTest, AnsweredUploadSurvivesAKill) {
    std::optional<Support::ServerProcess> server(folder.Path());
    HttpForm form;
    // The field auth is sent twice and the later value counts, so this one request signs the
    // device in and uploads with the new session.
    form.AddBinaryData("preview", SampleJpg()).AddField("data", SampleLevel()).AddField("auth", "false");
    form.AddField("auth", "true").AddField("did", DeviceData("did-ada"));
    const std::string link =
        ReadReply(Ask({server->Url(), form, {{"P", "AddLevelData"}}}).body)->GetCommand("levelLink");
    // Must hold before the hash is cut off behind the address.
    ASSERT_THAT(link, testing::StartsWith(server->Url()));
    const std::string hash = link.substr(server->Url().size());

    // Ends the first process before the second starts on the same folder. The address is asked for
    // anew below, and only the hash is carried over.
    server.emplace(folder.Path());
    const Reply reply =
        ReadReply(Ask({server->Url(), HttpForm().AddField("level", hash).AddField("auth", "true")}).body);
    const auto& level = dynamic_cast<LevelResponseData&>(*reply);
    EXPECT_EQ(level.data, SampleLevel());
    // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of the picture.
    EXPECT_TRUE(Ask({level.image}).body == SampleJpg());
    EXPECT_THAT(Ask({server->Url() + hash}).body, HasSubstr("To play it"));
}

TEST_F(WebTest, AnswersItsPagesAndRefusesTheRest) {
    const CommunityServer server({.dataFolder = folder.Path(), .country = "SE"});
    const std::string& url = server.Url();
    EXPECT_EQ(Ask({url + "ip.php"}).body, R"({"countryCode":"SE"})");
    // Of repeated fields the last one decides: true, false, true is let in, and true, false is
    // not. The encoded dots must not lead out of the previews to the database, and a form of 5 MiB
    // is too large.
    const std::pair<HttpRequest, int> cases[] = {
        {{url}, 200},
        {{url + "0123456789abcdef0123"}, 404},
        {{url + "previews/%2e%2e/community.sqlite"}, 404},
        {{url, HttpForm().AddField("auth", "true").AddField("auth", "false").AddField("auth", "true")}, 200},
        {{url, HttpForm().AddField("auth", "true").AddField("auth", "false")}, 401},
        {{url, HttpForm().AddField("data", std::string(5 << 20, 'x'))}, 413},
    };
    for (const auto& [request, status] : cases) {
        const HttpResponse response = Ask(request);
        ASSERT_EQ(response.status, status) << request.url << response.error;
        EXPECT_EQ(ReadReply(response.body)->code, status);
    }
    // Reads the digits behind the last colon and stops at the slash. A second server on a port in
    // use must throw at once instead of running without being reachable.
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    EXPECT_THROW(CommunityServer({.dataFolder = folder.Path(), .port = port}), std::runtime_error);
}

// The first server ignores the header, the second is told to believe it from loopback.
TEST_F(WebTest, LimitsCountTheAddressThatAProxyOnThisMachineNames) {
    // Each server has its own folder, so neither counts the devices of the other.
    const CommunityServer ignoring({.dataFolder = folder.Path() + "/a", .limits = {.newDevicesPerAddress = 1}});
    const Support::ServerProcess trusting(folder.Path() + "/b", {"--new-devices-per-hour", "1", "--trust-proxy"});
    std::vector<int> codes;
    for (const std::string& url : {ignoring.Url(), trusting.Url()}) {
        for (const auto& [device, client] :
             {std::pair{"did-1", "203.0.113.1"}, {"did-2", "203.0.113.1"}, {"did-3", "203.0.113.2"}}) {
            HttpForm form;
            form.AddField("auth", "true").AddField("did", DeviceData(device));
            const HttpResponse response = Ask({url, form, {{"X-Forwarded-For", client}}});
            EXPECT_EQ(ReadReply(response.body)->code, response.status);
            codes.push_back(response.status);
        }
    }
    // The first server sees one address for all three devices and admits only the first. The
    // second sees two addresses: did-1 uses up the allowance of one, did-2 is refused there, and
    // did-3 comes from the other and is admitted.
    EXPECT_THAT(codes, ElementsAre(200, 429, 429, 200, 429, 200));
}

}  // namespace
}  // namespace Corvane::Server
