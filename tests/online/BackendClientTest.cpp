/*
 * Runs the game's online client against a scripted server and checks its sign-in, retries, error
 * handling and order of calls, together with the voting, download and upload built on them. A test
 * sets the answers, makes a call, lets it settle and then compares what the server received with
 * what the log, the dialogs and the callbacks show. Sent lists the requests since it was last
 * called, so each look at it also begins a new count. The session lives in PlexaServe's shared
 * state and lasts from one call to the next unless a test invalidates it or the server refuses it.
 */
#include "editor/DraftFiles.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Settings.h"
#include "online/LevelServer.h"
#include "online/ScriptedBackend.h"
#include "online/backend/PlexaServeCall.h"
#include "play/script/Scoreboard.h"
#include "server/Backend.h"
#include "support/SampleUpload.h"

#include <nlohmann/json.hpp>

namespace Corvane::Testing {
namespace {

using namespace Plexa::Serve;
using testing::ElementsAre;
using testing::HasSubstr;
using Manner = ScriptedBackend::Answer::Manner;

struct BackendClient : ScriptedBackend {
    // The reply's code, or -1 for none.
    int Call() {
        std::vector<int> codes;
        const auto note = [&](const Reply& reply) { codes.push_back(reply ? reply->code : -1); };
        PlexaServeCall::Call("page", note, HttpForm().AddField("a", "1"), false, true);
        Settle();
        EXPECT_EQ(codes.size(), 1u);
        return codes.at(0);
    }
    void Upload() {
        LevelServer::UploadLevel(
            [this](bool success, const std::string& link) { results.push_back(success ? link : "gave up"); });
    }
    static Answer LevelReply(const std::string& text) {
        // The level is itself JSON and travels as a string inside the reply, so dump adds the
        // quotes and escapes it needs.
        return Granting(R"(, "type": 1, "hash": "h", "data": )" + nlohmann::json(text).dump());
    }

    std::vector<std::string> results;
};

TEST_F(BackendClient, ProbesThenLogsInWithALastingDeviceId) {
    const std::string id = Settings::GetString("ps_id");
    EXPECT_THAT(id, testing::MatchesRegex("did-.{20,60}"));
    Call();
    game.Restart();
    Settle();

    const std::vector<Request> seen = server.Requests();
    // The probe, the sign-in and the page, then a second probe and sign-in after the restart.
    ASSERT_EQ(seen.size(), 5u);
    const auto headers = [](const Request& request) {
        return request.Header("Api") + "|" + request.Header("SessionID") + "|" + request.Header("Token") + "|" +
               request.Header("P");
    };
    EXPECT_EQ(seen[0].method + headers(seen[0]), "GET|||");
    EXPECT_EQ(headers(seen[1]), "1|||");
    EXPECT_EQ(Crypto::FromBase64(Server::ParseUrlEncoded(seen[1].body).at("did")),
              R"({"wasSuccessful":true,"token":"","id":")" + id + "\"}");
    EXPECT_EQ(headers(seen[2]) + " " + seen[2].body, "1|SECRET-session|SECRET-token|page a=1&auth=false");
    // The sign-in after the restart has the same body as the first one, so the device ID was kept
    // and not made anew.
    EXPECT_EQ(seen[4].body, seen[1].body);

    // A long ID is cut to 60 characters after the prefix. One that is not available is replaced by
    // the language, the platform and three groups of hexadecimal digits.
    EXPECT_EQ(DeviceID::MakeID(std::string(80, 'x')), "did-" + std::string(60, 'x'));
    EXPECT_THAT(DeviceID::MakeID("n/a"), testing::MatchesRegex("did-English-Linux(-[0-9A-F]{1,8}){3}"));
}

TEST_F(BackendClient, RefusedSessionIsRetriedFiveTimesWithTheSameForm) {
    // The body is cut off and cannot be parsed, so the status alone has to mark the session as
    // refused.
    AnswerAll({401, R"({"sid": "SECRET-new", "message": "SECRET-session is unknown", "token":"SECRET-cut)"});
    EXPECT_EQ(Call(), -1);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 6u);
    // Every retry adds its sign-in fields to the form that was already sent, so the third request
    // carries the original field and two additions.
    EXPECT_EQ(sent[2], "page: a=1&auth=false&auth=true&did&auth=true&did");
    // The refused session is dropped, and the new one offered in the refusal is not taken up.
    EXPECT_EQ(server.Requests().back().Header("SessionID"), "");

    // The same refusal can come with status 200 and the code only in the body. It is retried as
    // often, but now the caller gets the code 401.
    AnswerAll({200, R"({"code": 401, "message": "No"})"});
    EXPECT_EQ(Call(), 401);
    EXPECT_EQ(Sent().size(), 6u);
    EXPECT_THAT(log.problems, HasSubstr("PlexaServe call error: Unauthorized: No"));
}

TEST_F(BackendClient, OtherFailuresEndTheCallAndLeaveTheSession) {
    const struct {
        Answer answer;
        int code;
        const char* logged;
    } cases[] = {
        {{500, R"({"code": 500, "sid": "other", "message": "401"})"}, 500, "call error: InternalServerError: 401"},
        {{503, ""}, -1, "PlexaServe: 503 Service Unavailable"},
        {{200, "<html>"}, -1, "Failed to parse"},
        {{200, "[]"}, -1, "Failed to parse"},
        {{200, R"({"code": 200, "type": 2, "top": 7, "sid": "other"})"}, -1, "Failed to parse"},
        {{200, R"({"code": 200, "sid": "x\r\nP: vote", "token": ""})"}, 200, ""},
        {{.body = R"({"code": 200})", .manner = Manner::Cut}, -1, "PlexaServe: "},
        {{.manner = Manner::Silent}, -1, "PlexaServe: Timeout"},
        {{.manner = Manner::Endless}, -1, "too large"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        log.problems.clear();
        // Only the answers that never complete need this; it keeps the test from waiting for the
        // usual timeout.
        ShortenTimeoutFor(test.answer);
        AnswerAll(test.answer);
        EXPECT_EQ(Call(), test.code);
        EXPECT_THAT(Sent(), ElementsAre("page: a=1&auth=false"));
        EXPECT_THAT(log.problems, HasSubstr(test.logged));
        // Neither a failure nor the "sid" in some of these replies may change the session in use.
        EXPECT_EQ(PlexaServe::State().sessionID + PlexaServe::State().psToken, "SECRET-sessionSECRET-token");
    }
}

// Every call tries to sign in while there is no session, and the server turns each away for the same reason.
TEST_F(BackendClient, ASignInRefusedAgainAndAgainIsLoggedOnceUntilACallGetsThrough) {
    const Answer crowded{429, R"({"code": 429, "message": "Too many new players"})"};
    const Answer full{507, R"({"code": 507, "message": "No room"})"};
    const Answer votes{429, R"({"code": 429, "message": "Too many votes"})"};
    const struct {
        // A reference, so Granting() in the table lives only because braces initialise an
        // aggregate directly, which extends the temporary to the life of the array. Copying the
        // rows into a container would lose that.
        const Answer& answer;
        bool signedIn;
        int lines;
    } steps[] = {
        {crowded, false, 1},    {crowded, false, 0}, {full, false, 1}, {crowded, false, 1}, {crowded, false, 0},
        {Granting(), false, 0}, {votes, true, 1},    {votes, true, 1}, {crowded, false, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        // Without a session the next call has to sign in first, so the answer refuses the sign-in;
        // with one, it refuses the call itself.
        if (!step.signedIn) PlexaServe::InvalidateUser();
        AnswerAll(step.answer);
        log.errors.clear();
        EXPECT_EQ(Call(), nlohmann::json::parse(step.answer.body).value("code", 0));
        // Only a repeat of the last sign-in refusal is left out. A different reason is logged, so
        // is the earlier one when it returns, and the accepted call clears the memory. Refused
        // votes are logged each time.
        EXPECT_EQ(std::ranges::count(log.errors, '\n'), step.lines) << log.errors;
    }
}

TEST_F(BackendClient, VoteWaitsForASilentCallWhileFramesGoOn) {
    server.SetHandler([](const Request& asked) {
        return asked.Header("P") == "vote" ? Granting() : Answer{.manner = Manner::Silent};
    });
    PlexaServeSettings::instance().requestTimeout = 2;
    PlexaServeCall::Call("list", {}, {}, false, true);
    LevelServer::SendVote("h", "1");
    game.Frames(3);
    // Only the silent call is on its way after three frames. The vote is held back until that one
    // times out after 2 s.
    EXPECT_EQ(Http::InFlight(), 1);
    EXPECT_THAT(Sent(), ElementsAre("list: auth=false", "vote: levelID=h&vote=1&auth=false"));
}

TEST_F(BackendClient, DownloadIsTriedTwiceCheckedAndThenPlayed) {
    LevelServer::StartLevelFromHash("h");
    EXPECT_TRUE(Dialogs::IsActivityIndicatorOn());
    // The reply holds no level, so the download is tried once more with a fresh sign-in and then
    // given up without an alert.
    EXPECT_THAT(Sent(), ElementsAre(": level=h&auth=false", ": level=h&auth=true&did"));
    EXPECT_FALSE(Dialogs::IsActivityIndicatorOn() || Dialogs::OpenAlert());

    AnswerAll(LevelReply("{"));
    LevelServer::StartLevelFromHash("h");
    // Here the download works but the level text does not parse, which the player is told; the
    // menu stays open.
    EXPECT_EQ(AnswerAlert("Positive"), "This level cannot be played: Its file is damaged or incomplete.");
    EXPECT_EQ(game.Panel(), UIPanelType::MENU);

    server.SetHandler([level = LevelReply(SampleLevel())](const Request& asked) {
        return asked.Header("P") == "random" ? Granting(R"(, "commands": [{"key": "level", "value": "r"}])") : level;
    });
    game.Restart();
    LevelServer::RandomLevel();
    EXPECT_THAT(Sent(), testing::Contains(": level=r&auth=false"));
    // The level has arrived before the game has started. It must be kept until then and loaded
    // exactly once.
    EXPECT_EQ(game.Seen().loads, 0) << "the splash is still up";
    game.Start();
    game.Frames(2);
    EXPECT_EQ(game.Seen().loads, 1);
}

TEST_F(BackendClient, UploadAsksAfterEachFailureAndAnswersOnce) {
    const std::string question = "Failed to upload: Uploading the level failed, do you want to try again?";
    Upload();
    EXPECT_THAT(Sent(), ElementsAre()) << "there is no draft";
    DraftFiles::Write(SampleLevel(), SampleJpg());
    // The upload without a draft has already raised this question. Agreeing to it tries again, now
    // with a draft to send.
    EXPECT_EQ(AnswerAlert("Positive"), question);
    EXPECT_THAT(Sent(), ElementsAre("AddLevelData: files"));
    EXPECT_THAT(log.problems, HasSubstr("Did not get share link from server"));
    // No player name is set yet, so the form leaves the field out altogether.
    EXPECT_THAT(server.Requests().back().body, testing::Not(HasSubstr("name=\"name\"")));

    Deployment::Set("playerName", "Ada");
    // Two links in one reply must still give a single result, and the first one counts.
    AnswerAll(Granting(R"(, "commands": [{"key": "levelLink", "value": "L"}, {"key": "levelLink", "value": "M"}])"));
    EXPECT_EQ(AnswerAlert("Positive"), question);
    Settle();
    EXPECT_THAT(server.Requests().back().body, HasSubstr("name=\"name\"\r\n\r\nAda"));

    AnswerAll({500, "oops"});
    PlexaServe::InvalidateUser();
    Upload();
    EXPECT_EQ(AnswerAlert("Negative"), question);
    // The first entry is the successful upload from above. After it comes only the refused
    // sign-in, so the level is not sent without a session.
    EXPECT_THAT(Sent(), ElementsAre("AddLevelData: files", ": auth=true&did"));
    EXPECT_THAT(results, ElementsAre("L", "gave up"));
}

TEST_F(BackendClient, OfflineUploadProbesThreeTimesAndOffersARetry) {
    AnswerAll({.manner = Manner::Cut});
    game.Restart();
    game.Start();
    EXPECT_THAT(Sent(), ElementsAre("GET /", "GET /", "GET /"));
    EXPECT_THAT(log.problems, HasSubstr("Cannot init PlexaServe because there is no internet connection"));

    Upload();
    EXPECT_EQ(AnswerAlert("Positive"), "No internet: Could not connect to the internet");
    AnswerAlert("Negative");
    // Three probes for the upload and three more for the retry that the first alert offered. Only
    // the refusal to try again ends it, with one result.
    EXPECT_EQ(Sent().size(), 6u);
    EXPECT_THAT(results, ElementsAre("gave up"));
}

}  // namespace
}  // namespace Corvane::Testing
