#include "server/BackendFixture.h"
#include "server/ClientAddress.h"

#include <future>
#include <sys/stat.h>

namespace Corvane::Server {
namespace {

using namespace Testing;
using testing::HasSubstr;

constexpr Limits small{.newDevicesPerAddress = 3,
                       .uploadsPerDevice = 2,
                       .uploadsPerAddress = 3,
                       .votesPerAddress = 2,
                       .sweepEvery = std::chrono::milliseconds(5)};

struct LimitTest : BackendTest {
    LimitTest() : BackendTest({.limits = small}) {}

    // Over the limit: refused in the usual form, and nothing stored changes.
    void ExpectRefused(const std::function<Reply()>& request) {
        const std::string before = Stored();
        const Reply reply = request();
        EXPECT_EQ(reply->code, 429);
        EXPECT_THAT(reply->message, HasSubstr(" "));
        EXPECT_EQ(Stored(), before);
    }

    // The request with a sign-in along with it, as the game sends a request again after a failure.
    Reply SignedInWith(const std::string& device, std::string page, Fields fields) {
        fields.insert({{"auth", "true"}, {"did", DeviceData(device)}});
        return Post({}, std::move(page), std::move(fields));
    }
    Reply SignedInUpload(const std::string& device, int number) {
        return SignedInWith(device, "AddLevelData", {{"data", SampleLevel(number)}, {"preview", SampleJpg()}});
    }
};

TEST_F(LimitTest, NewDevicesFromOneAddressWaitAnHourWhileKnownOnesSignIn) {
    EXPECT_EQ(Authenticate("did-cy")->code, 200);
    ExpectRefused([&] { return Authenticate("did-dag"); });
    ExpectRefused([&] { return Post({}, "", {{"auth", "true"}}); });
    for (int again = 0; again < 20; ++again) EXPECT_EQ(Authenticate("did-ada")->code, 200);
    EXPECT_EQ(Stored(), "3 devices, 10 sessions, 0 levels, 0 contents, 0 votes of which 0 up");

    address = "2001:db8:5::1";
    EXPECT_EQ(Authenticate("did-dag")->code, 200);
    address = "198.51.100.7";
    now += Limits::hour - 1;
    ExpectRefused([&] { return Authenticate("did-eir"); });
    now += 1;
    EXPECT_EQ(Authenticate("did-eir")->code, 200);
}

TEST_F(LimitTest, UploadsWaitADayPerDeviceAndPerAddress) {
    Upload(ada, 1);
    Upload(ada, 2);
    ExpectRefused([&] { return Send(ada, 3); });
    ExpectRefused([&] { return SignedInUpload("did-ada", 3); });
    Upload(bo, 3);
    ExpectRefused([&] { return Send(bo, 4); });
    ExpectRefused([&] { return SignedInUpload("did-cy", 4); });
    address = "203.0.113.5";
    ExpectRefused([&] { return Send(ada, 3); });
    Upload(bo, 4);

    now += Limits::day;
    address = "198.51.100.7";
    ada = LogIn("did-ada");
    EXPECT_EQ(Send(ada, 5)->code, 200);
}

// A refused upload counts once, as much as one that is kept, against the device and against the address.
TEST_F(LimitTest, UploadsThatTheLevelCheckRefusesCountToo) {
    const auto sendText = [&](const Credentials& player, const std::string& text) {
        return Post(player, "AddLevelData", {{"data", text}, {"preview", SampleJpg()}});
    };
    EXPECT_EQ(sendText(ada, "{}")->code, 400);
    EXPECT_EQ(sendText(ada, SampleLevel(1) + "// \x01")->code, 400);
    ExpectRefused([&] { return Send(ada, 1); });
    Upload(bo, 1);
    ExpectRefused([&] { return sendText(bo, "{}"); });
}

// The second of two uploads at once is refused as soon as the first is being checked, which has used up the allowance.
TEST(UploadRaceTest, AnUploadBeingCheckedCountsAlready) {
    std::promise<void> checking, release;
    std::shared_future<void> released = release.get_future().share();
    TemporaryFolder folder;
    Backend backend(
        folder.Path() + "/test.sqlite",
        {.limits = {.uploadsPerDevice = 1}, .clock = &AtOne, .checkLevel = [&, released](std::string_view text) {
             if (text == SampleLevel(1)) {
                 checking.set_value();
                 released.wait();
             }
         }});
    backend.SetEndpoint("http://host/");
    const Reply session = ReadReply(backend.Post({"", {{"auth", "true"}, {"did", DeviceData("did-ada")}}}).body);
    const Credentials ada{session->sid, session->token};
    const auto upload = [&](int number) {
        const Fields form{{"data", SampleLevel(number)}, {"preview", SampleJpg()}};
        return ReadReply(backend.Post({"AddLevelData", form, ada, 1, "198.51.100.7"}).body)->code;
    };
    std::future<int> first = std::async(std::launch::async, [&] { return upload(1); });
    checking.get_future().wait();
    const int second = upload(2);
    release.set_value();
    EXPECT_EQ(second, 429);
    EXPECT_EQ(first.get(), 200);
}

TEST_F(LimitTest, VotesFromOneAddressWaitAnHour) {
    const std::string hash = Upload(ada, 1);
    Vote(ada, hash, "1");
    Vote(bo, hash, "0");
    ExpectRefused([&] { return CastVote(bo, hash, "1"); });
    ExpectRefused([&] { return SignedInWith("did-bo", "vote", {{"levelID", hash}, {"vote", "1"}}); });
    const Credentials cy = LogIn("did-cy");
    ExpectRefused([&] { return CastVote(cy, hash, "1"); });
    address = "203.0.113.5";
    Vote(bo, hash, "1");

    address = "198.51.100.7";
    now += Limits::hour;
    Vote(ada, hash, "0");
    EXPECT_EQ(Lists(ada).top->front().votes, 2);
    EXPECT_EQ(Lists(ada).top->front().rating, 50);
}

// Devices go with their sessions, unless they own a level or a vote.
TEST_F(LimitTest, SessionsPastTheirDayGoWithoutAnyTrafficAndDevicesThatOwnNothingWithThem) {
    const std::string hash = Upload(ada, 1);
    Vote(bo, hash, "1");
    LogIn("did-cy");
    const auto sessions = [&] { return Stored().substr(0, Stored().find(" sessions")); };
    EXPECT_EQ(sessions(), "3 devices, 3");
    now += CommunityStore::sessionSeconds;
    for (int wait = 0; wait < 10'000 && sessions() != "2 devices, 0"; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(sessions(), "2 devices, 0");
}

// Sessions that a crowd left behind, all passed long ago, written at once.
constexpr int flood = 4000;

void StoreAFlood(const std::string& file) {
    const CommunityStore made(file);
    Database(file, "").Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                               "INSERT INTO sessions (digest, token_digest, device, expires) "
                               "SELECT randomblob(32), randomblob(32), NULL, 1 FROM n",
                               flood);
}

struct FloodTest : BackendTest {
    FloodTest() : BackendTest({.limits = small}, &StoreAFlood) {}
};

// The sweep of a flood takes many steps; a player who asks meanwhile is answered before the last of them.
TEST_F(FloodTest, PlayersAreAnsweredWhileTheSweepDropsAFlood) {
    const auto sessions = [&] {
        Database reader(folder.Path() + "/test.sqlite", "");
        Rows count = reader.Query("SELECT count(*) FROM sessions");
        return count.Next() ? count.Number(0) : -1;
    };
    for (int wait = 0; wait < 10'000 && sessions() == flood + 2; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_LT(sessions(), flood + 2) << "the sweep never began";
    EXPECT_EQ(Post(ada, "list")->code, 200);
    EXPECT_EQ(Authenticate("did-cy")->code, 200);
    EXPECT_GT(sessions(), 3) << "the player waited for the whole sweep";
}

// A device that was idle when the sweep found the idle ones, and that signs in again before its step, stays.
TEST(SweepTest, ADeviceThatSignsInDuringTheSweepStays) {
    TemporaryFolder folder;
    CommunityStore store(folder.Path() + "/test.sqlite");
    store.OpenSession("did-ada", 0);
    store.OpenSession("did-bo", 0);
    // Two steps drop the sessions and find that none is left, the third finds the idle devices, the fourth drops them.
    int steps = 0;
    store.DropExpired(CommunityStore::sessionSeconds, [&](const std::function<void()>& step) {
        if (++steps == 4) store.OpenSession("did-ada", CommunityStore::sessionSeconds);
        step();
    });
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(store.FindDevice("did-ada"));
    EXPECT_FALSE(store.FindDevice("did-bo"));
}

TEST(DataLimitTest, AnUploadThatWouldOverfillTheFolderIsRefusedAndTheRestStays) {
    TemporaryFolder folder;
    const std::string file = folder.Path() + "/test.sqlite";
    const CommunityStore made(file);
    std::uintmax_t empty = 0;
    for (const auto& part : std::filesystem::directory_iterator(folder.Path())) empty += part.file_size();
    Backend backend(file, {.limits = {.dataBytes = empty + (512 << 10)}, .clock = &AtOne});
    backend.SetEndpoint("http://host/");
    const auto post = [&](Fields fields, const Credentials& player = {}) {
        return ReadReply(backend.Post({"AddLevelData", std::move(fields), player, 1, "198.51.100.7"}).body);
    };
    const Reply session = ReadReply(backend.Post({"", {{"auth", "true"}, {"did", DeviceData("did-ada")}}}).body);
    const Credentials ada{session->sid, session->token};
    const Reply first = post({{"data", SampleLevel(1)}, {"preview", SampleJpg()}}, ada);
    ASSERT_EQ(first->code, 200);

    const Reply large = post({{"data", SampleLevel(1 << 20)}, {"preview", SampleJpg()}}, ada);
    EXPECT_EQ(large->code, 507);
    EXPECT_THAT(large->message, HasSubstr(" "));
    const std::string hash = first->GetCommand("levelLink").substr(std::strlen("http://host/"));
    const Reply kept = ReadReply(backend.Post({"", {{"level", hash}}, ada, 1}).body);
    EXPECT_EQ(dynamic_cast<LevelResponseData&>(*kept).data, SampleLevel(1));
    EXPECT_EQ(post({{"data", SampleLevel(2)}, {"preview", SampleJpg()}}, ada)->code, 200);
}

// The folder as the disk counts it: the blocks that its files take.
std::uintmax_t OnDisk(const std::string& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        struct stat status {};
        if (stat(file.path().c_str(), &status) == 0) bytes += std::uintmax_t(status.st_blocks) * 512;
    }
    return bytes;
}

// The folder as it will be once the log has been written back into the database, as SQLite does by itself when the
// log has grown: the log keeps its size meanwhile. A copy of the folder is asked to, so that this one stays as it is.
std::uintmax_t OnDiskWrittenBack(const std::string& folder) {
    TemporaryFolder copy;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        std::filesystem::copy(file.path(), copy.Path() + "/" + file.path().filename().string());
    Database copied(copy.Path() + "/test.sqlite", "");
    copied.Execute("PRAGMA wal_checkpoint");
    return OnDisk(copy.Path());
}

// Levels of 160 KB fill a limit of 2 MB, and the folder stays within it after every upload.
TEST(DataLimitTest, UploadsFillTheFolderUpToTheLimitAndNoFurther) {
    constexpr std::uintmax_t limit = 2'000'000;
    constexpr int levelBytes = 160 << 10;
    TemporaryFolder folder;
    Backend backend(
        folder.Path() + "/test.sqlite",
        {.limits = {.uploadsPerDevice = 100, .uploadsPerAddress = 100, .dataBytes = limit}, .clock = &AtOne});
    const Reply session = ReadReply(backend.Post({"", {{"auth", "true"}, {"did", DeviceData("did-ada")}}}).body);
    const Credentials ada{session->sid, session->token};
    const auto upload = [&](int number) {
        const Fields form{{"data", SampleLevel(levelBytes + number)}, {"preview", SampleJpg()}};
        return ReadReply(backend.Post({"AddLevelData", form, ada, 1, "198.51.100.7"}).body)->code;
    };
    std::uintmax_t most = 0, mostWrittenBack = 0;
    int stored = 0;
    for (; stored < 100 && upload(stored) == 200; ++stored) {
        most = std::max(most, OnDisk(folder.Path()));
        mostWrittenBack = std::max(mostWrittenBack, OnDiskWrittenBack(folder.Path()));
    }
    EXPECT_EQ(upload(stored), 507);
    EXPECT_LE(most, limit) << stored << " uploads";
    EXPECT_LE(mostWrittenBack, limit) << stored << " uploads";
    // Refused only when the room left is less than the upload's pages twice over, in the log and in the database, with
    // a few pages and the room kept for a step of the sweep besides.
    EXPECT_GT(OnDisk(folder.Path()), limit - 4 * levelBytes) << stored << " uploads";
}

// A crowd of new devices, twenty from each address as their share allows, fills a limit of 1 MB and no further, while a
// known player signs in as before. Once the crowd's sessions have passed, the sweep makes room for new players again.
TEST(DataLimitTest, NewDevicesFillTheFolderUpToTheLimitAndTheSweepLetsNewOnesInAgain) {
    constexpr std::uintmax_t limit = 1'000'000;
    TemporaryFolder folder;
    std::atomic<std::int64_t> now = 1'700'000'000;
    Backend backend(folder.Path() + "/test.sqlite",
                    {.limits = {.dataBytes = limit, .sweepEvery = std::chrono::milliseconds(5)},
                     .clock = [&] { return now.load(); }});
    backend.SetEndpoint("http://host/");
    const auto signIn = [&](const std::string& device, int address) {
        const Fields form{{"auth", "true"}, {"did", DeviceData(device)}};
        return ReadReply(
            backend.Post({"", form, {}, now, fmt::format("203.0.{}.{}", address / 250, address % 250)}).body);
    };
    const Reply first = signIn("did-ada", 0);
    const Credentials ada{first->sid, first->token};
    const Fields level{{"data", SampleLevel(1)}, {"preview", SampleJpg()}};
    ASSERT_EQ(ReadReply(backend.Post({"AddLevelData", level, ada, now, "198.51.100.7"}).body)->code, 200);

    std::uintmax_t most = 0;
    int crowd = 0;
    Reply refused;
    for (; crowd < 20'000; ++crowd) {
        const Reply reply = signIn(fmt::format("did-{}", crowd), crowd / 20 + 1);
        most = std::max(most, OnDisk(folder.Path()));
        if (reply->code != 200) {
            refused = reply;
            break;
        }
    }
    ASSERT_TRUE(refused) << crowd << " devices";
    EXPECT_EQ(refused->code, 507);
    EXPECT_THAT(refused->message, HasSubstr(" "));
    for (int again = 0; again < 50; ++again) {
        EXPECT_EQ(signIn("did-ada", 0)->code, 200);
        most = std::max(most, OnDisk(folder.Path()));
    }
    EXPECT_LE(most, limit) << crowd << " devices";
    EXPECT_LE(OnDiskWrittenBack(folder.Path()), limit) << crowd << " devices";
    EXPECT_GT(OnDisk(folder.Path()), limit / 2) << crowd << " devices";

    Database reader(folder.Path() + "/test.sqlite", "");
    const auto devices = [&] {
        Rows count = reader.Query("SELECT count(*) FROM devices");
        return count.Next() ? count.Number(0) : -1;
    };
    EXPECT_EQ(devices(), crowd + 1);
    now += CommunityStore::sessionSeconds;
    for (int wait = 0; wait < 10'000 && devices() != 1; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(devices(), 1);
    most = std::max(most, OnDisk(folder.Path()));
    EXPECT_EQ(signIn("did-newcomer", 0)->code, 200);
    EXPECT_EQ(signIn("did-ada", 0)->code, 200);
    EXPECT_LE(std::max(most, OnDisk(folder.Path())), limit);
}

// A backend on a data limit of 1 MB, with its clock in the test's hand, that a crowd of new devices fills, twenty from
// each address as their share allows. The folder's largest size on disk is noted after every request.
struct FullFolderTest : testing::Test {
    static constexpr std::uintmax_t limit = 1'000'000;

    Backend& Started() {
        backend.emplace(folder.Path() + "/test.sqlite", BackendSettings{.limits = {.uploadsPerDevice = 1000,
                                                                                   .uploadsPerAddress = 1000,
                                                                                   .dataBytes = limit,
                                                                                   .sweepEvery = sweepEvery},
                                                                        .clock = [&] { return now.load(); }});
        backend->SetEndpoint("http://host/");
        return *backend;
    }
    Reply Noted(const Answer& answer) {
        most = std::max(most, OnDisk(folder.Path()));
        return ReadReply(answer.body);
    }
    Reply SignIn(const std::string& device, int address) {
        const Fields form{{"auth", "true"}, {"did", DeviceData(device)}};
        return Noted(backend->Post({"", form, {}, now, fmt::format("203.0.{}.{}", address / 250, address % 250)}));
    }
    Reply Upload(const Credentials& player, int number) {
        const Fields form{{"data", SampleLevel(number)}, {"preview", SampleJpg()}};
        return Noted(backend->Post({"AddLevelData", form, player, now, "198.51.100.7"}));
    }
    Credentials Player() {
        const Reply reply = SignIn("did-ada", 0);
        return {reply->sid, reply->token};
    }
    // New devices until the first is refused, which is returned.
    Reply Crowd() {
        for (int last = crowd + 20'000; crowd < last; ++crowd)
            if (Reply reply = SignIn(fmt::format("did-{}", crowd), crowd / 20 + 1); reply->code != 200) return reply;
        return {};
    }
    std::int64_t Devices() {
        Database reader(folder.Path() + "/test.sqlite", "");
        Rows count = reader.Query("SELECT count(*) FROM devices");
        return count.Next() ? count.Number(0) : -1;
    }
    // Until the sweep has dropped every device that owns nothing.
    void Swept(std::int64_t left) {
        for (int wait = 0; wait < 10'000 && Devices() != left; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        most = std::max(most, OnDisk(folder.Path()));
    }

    std::chrono::milliseconds sweepEvery{5};
    TemporaryFolder folder;
    std::atomic<std::int64_t> now = 1'700'000'000;
    std::optional<Backend> backend;
    std::uintmax_t most = 0;
    int crowd = 0;
};

// The rows that a sweep drops leave their pages free within the file, but what takes them goes into the log first.
// A crowd fills the folder and passes its day, twice over; after each sweep a player's uploads, and then new devices,
// fill it again up to the first refusal, and at no step beyond the limit.
TEST_F(FullFolderTest, AfterASweepNewDevicesAndUploadsFillTheFolderNoFurtherThanTheLimit) {
    Started();
    Credentials ada = Player();
    ASSERT_EQ(Upload(ada, 1)->code, 200);
    ASSERT_EQ(Crowd()->code, 507) << crowd << " devices";
    for (int round = 0; round < 2; ++round) {
        now += CommunityStore::sessionSeconds;
        Swept(1);
        ASSERT_EQ(Devices(), 1) << "round " << round;
        ada = Player();
        // A player uploads while the crowd comes, until the first upload is refused.
        int uploads = 0, devices = 0;
        Reply refused;
        for (bool uploading = true; !refused && devices < 20'000; ++devices, ++crowd) {
            if (uploading && devices % 10 == 0)
                uploads += (uploading = Upload(ada, 2 + uploads + 1000 * round)->code == 200);
            if (Reply reply = SignIn(fmt::format("did-{}", crowd), crowd / 20 + 1); reply->code != 200) refused = reply;
        }
        ASSERT_TRUE(refused) << devices << " devices";
        EXPECT_EQ(refused->code, 507) << "round " << round;
        EXPECT_GT(devices, 40) << "round " << round;
        EXPECT_GT(uploads, 4) << "round " << round;
        EXPECT_LE(most, limit) << "round " << round << ", " << uploads << " uploads, " << devices << " devices";
    }
    EXPECT_LE(OnDiskWrittenBack(folder.Path()), limit);
    EXPECT_GT(OnDisk(folder.Path()), limit / 2);
}

// A server that is started again on a folder that a crowd has filled, whose sessions have passed meanwhile, sweeps at
// once: a new player gets in, though the next sweep would be ten minutes away.
TEST_F(FullFolderTest, AServerStartedOnAFullFolderSweepsAtOnce) {
    sweepEvery = std::chrono::minutes(10);
    Started();
    const Credentials ada = Player();
    ASSERT_EQ(Upload(ada, 1)->code, 200);
    ASSERT_EQ(Crowd()->code, 507) << crowd << " devices";
    backend.reset();
    now += CommunityStore::sessionSeconds;
    Started();
    Swept(1);
    EXPECT_EQ(Devices(), 1);
    EXPECT_EQ(SignIn("did-newcomer", 0)->code, 200);
    EXPECT_LE(most, limit);
}

// While one upload is being checked, everybody else is answered.
TEST(LockTest, OthersAreAnsweredWhileAnUploadIsChecked) {
    std::promise<void> checking, release;
    std::shared_future<void> released = release.get_future().share();
    TemporaryFolder folder;
    Backend backend(folder.Path() + "/test.sqlite",
                    {.clock = &AtOne, .checkLevel = [&, released](std::string_view text) {
                         if (text == SampleLevel(1)) {
                             checking.set_value();
                             released.wait();
                         }
                     }});
    backend.SetEndpoint("http://host/");
    const auto post = [&](std::string page, Fields fields, const Credentials& player = {}) {
        return ReadReply(backend.Post({std::move(page), std::move(fields), player, 1, "198.51.100.7"}).body);
    };
    const Reply session = post("", {{"auth", "true"}, {"did", DeviceData("did-ada")}});
    const Credentials ada{session->sid, session->token};
    const std::string hash = post("AddLevelData", {{"data", SampleLevel(0)}, {"preview", SampleJpg()}}, ada)
                                 ->GetCommand("levelLink")
                                 .substr(std::strlen("http://host/"));

    std::future<Reply> slow = std::async(std::launch::async, [&] {
        return post("AddLevelData", {{"data", SampleLevel(1)}, {"preview", SampleJpg()}}, ada);
    });
    checking.get_future().wait();
    std::future<std::vector<int>> others = std::async(std::launch::async, [&] {
        return std::vector{post("list", {}, ada)->code,
                           post("", {{"level", hash}}, ada)->code,
                           post("vote", {{"levelID", hash}, {"vote", "1"}}, ada)->code,
                           post("", {{"auth", "true"}, {"did", DeviceData("did-bo")}})->code,
                           backend.Preview(hash).status,
                           backend.LinkPage(hash).status};
    });
    const bool answered = others.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    release.set_value();
    ASSERT_TRUE(answered) << "the others waited for the check";
    EXPECT_THAT(others.get(), testing::Each(200));
    EXPECT_EQ(slow.get()->code, 200);
}

TEST(ClientAddressTest, ForwardedForCountsOnlyFromAProxyOnThisMachine) {
    const struct {
        const char* connection;
        const char* forwardedFor;
        bool trustProxy;
        const char* address;
    } cases[] = {
        {"127.0.0.1", "203.0.113.9", true, "203.0.113.9"},
        {"127.0.0.1", "203.0.113.9", false, "127.0.0.1"},
        {"198.51.100.1", "203.0.113.9", true, "198.51.100.1"},
        {"::ffff:198.51.100.1", "203.0.113.9", true, "198.51.100.1"},
        {"::1", "10.0.0.1, 203.0.113.9", true, "203.0.113.9"},
        {"::ffff:127.0.0.2", " 203.0.113.9 ", true, "203.0.113.9"},
        {"[::1]:50123", "203.0.113.9", true, "203.0.113.9"},
        {"127.0.0.1", "", true, "127.0.0.1"},
        {"127.0.0.1", "2001:db8:1:2:3:4:5:6", true, "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff::1", "", false, "2001:db8:1:2::/64"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ClientAddress(test.connection, test.forwardedFor, test.trustProxy), test.address)
            << test.connection << " " << test.forwardedFor;
}

// However an address is written, it counts as one, whether the connection comes from it or the proxy names it.
TEST(ClientAddressTest, EachFormOfAnAddressCountsAsThatAddress) {
    const std::pair<const char*, const char*> forms[] = {
        {"203.0.113.9", "203.0.113.9"},
        {"203.0.113.9:50123", "203.0.113.9"},
        {"::ffff:203.0.113.9", "203.0.113.9"},
        {"[::ffff:203.0.113.9]:50123", "203.0.113.9"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"[2001:db8:1:2::1]:443", "2001:db8:1:2::/64"},
        {"[2001:db8:1:2::1]", "2001:db8:1:2::/64"},
        {"unknown", "unknown"},
        {"203.0.113.9:port", "203.0.113.9:port"},
        {"[2001:db8::1]x", "[2001:db8::1]x"},
    };
    for (const auto& [form, address] : forms) {
        EXPECT_EQ(ClientAddress(form, "", false), address) << form;
        EXPECT_EQ(ClientAddress("127.0.0.1", fmt::format("10.0.0.1, {}", form), true), address) << form;
    }
}

}  // namespace
}  // namespace Corvane::Server
