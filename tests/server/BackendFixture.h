#pragma once

#include "engine/host/HeadlessRun.h"
#include "online/backend/BackendReplies.h"
#include "server/Backend.h"
#include "server/Database.h"
#include "support/SampleUpload.h"

#include <gmock/gmock.h>

namespace Corvane::Server::Testing {

using namespace Corvane::Testing;
using Plexa::Serve::ReadReply;
using Plexa::Serve::Reply;
using Credentials = CommunityStore::Credentials;

// The clock of a backend whose calls all come at the time 1, so that its sweep, which comes at once, finds none of
// their sessions past its day.
inline std::int64_t AtOne() {
    return 1;
}

// A backend on a fresh database, or on what `before` has stored, with its clock in the test's hand, and two players
// signed in.
struct BackendTest : testing::Test {
    explicit BackendTest(BackendSettings settings = {}, void (*before)(const std::string& file) = nullptr)
        : backend(Prepared(before), Timed(settings)) {
        backend.SetEndpoint("http://host/");
        ada = LogIn("did-ada");
        bo = LogIn("did-bo");
    }

    std::string Prepared(void (*before)(const std::string& file)) const {
        const std::string file = folder.Path() + "/test.sqlite";
        if (before) before(file);
        return file;
    }
    BackendSettings Timed(BackendSettings settings) {
        settings.clock = [this] { return now.load(); };
        return settings;
    }

    Reply Post(const Credentials& player, std::string page, Fields fields = {}) {
        const Answer answer = backend.Post({std::move(page), std::move(fields), player, now, address});
        const Reply reply = ReadReply(answer.body);
        EXPECT_EQ(reply->code, answer.status);
        return reply;
    }
    Reply Authenticate(const std::string& device) {
        return Post({}, "", {{"auth", "true"}, {"did", DeviceData(device)}});
    }
    Credentials LogIn(const std::string& device) {
        const Reply reply = Authenticate(device);
        return {reply->sid, reply->token};
    }
    Reply Send(const Credentials& player, int number, std::string name = "") {
        const Fields form{{"data", SampleLevel(number)}, {"preview", SampleJpg()}, {"name", std::move(name)}};
        return Post(player, "AddLevelData", form);
    }
    std::string Upload(const Credentials& player, int number, std::string name = "") {
        return Send(player, number, std::move(name))->GetCommand("levelLink").substr(std::strlen("http://host/"));
    }
    Reply CastVote(const Credentials& player, const std::string& hash, const char* vote) {
        return Post(player, "vote", {{"levelID", hash}, {"vote", vote}});
    }
    void Vote(const Credentials& player, const std::string& hash, const char* vote) {
        EXPECT_EQ(CastVote(player, hash, vote)->code, 200);
    }
    LevelListData Lists(const Credentials& player) { return dynamic_cast<LevelListData&>(*Post(player, "list")); }

    // What is stored, read beside the backend.
    std::string Stored() {
        Database reader(folder.Path() + "/test.sqlite", "");
        std::string rows;
        for (Rows counts = reader.Query("SELECT (SELECT count(*) FROM devices), (SELECT count(*) FROM sessions), "
                                        "(SELECT count(*) FROM levels), (SELECT count(*) FROM contents), "
                                        "(SELECT count(*) FROM votes), (SELECT total(up) FROM votes)");
             counts.Next();)
            rows = fmt::format("{} devices, {} sessions, {} levels, {} contents, {} votes of which {} up",
                               counts.Number(0), counts.Number(1), counts.Number(2), counts.Number(3), counts.Number(4),
                               counts.Number(5));
        return rows;
    }

    TemporaryFolder folder;
    std::atomic<std::int64_t> now = 1'700'000'000;
    std::string address = "198.51.100.7";
    Backend backend;
    Credentials ada, bo;
};

}  // namespace Corvane::Server::Testing
