#pragma once

#include "engine/platform/Deployment.h"
#include "engine/platform/Dialogs.h"
#include "engine/platform/Http.h"
#include "online/backend/PlexaServe.h"
#include "online/backend/PlexaServeSettings.h"
#include "play/script/PlaySession.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace Corvane::Testing {

// The game past its front door and logged in to a backend whose answers the test writes. Whatever the test does, the
// indicator has to be off in the end, and the log, verbose as it is, must hold no secret.
struct ScriptedBackend : testing::Test {
    using Request = Support::LoopbackServer::Request;
    using Answer = Support::LoopbackServer::Reply;

    static Answer Granting(const std::string& more = "") {
        return {200, R"({"code": 200, "sid": "SECRET-session", "token": "SECRET-token")" + more + "}"};
    }

    ScriptedBackend() {
        game.Start();
        Settle();
        alreadySeen = server.Requests().size();
    }
    ~ScriptedBackend() override {
        EXPECT_FALSE(Dialogs::IsActivityIndicatorOn());
        EXPECT_THAT(log.text, testing::Not(testing::HasSubstr("SECRET")));
        EXPECT_THAT(log.text, testing::Not(testing::HasSubstr("did-")));
    }

    void AnswerAll(const Answer& answer) {
        server.SetHandler([answer](const Request&) { return answer; });
    }
    // Runs until nothing has been in flight for a few frames.
    void Settle() {
        for (int quiet = 0; quiet < 5; game.Frames()) quiet = Http::InFlight() == 0 ? quiet + 1 : 0;
    }
    // Only silence should meet the time-out, however busy the machine is.
    static void ShortenTimeoutFor(const Answer& answer) {
        Plexa::Serve::PlexaServeSettings::instance().requestTimeout =
            answer.manner == Answer::Manner::Silent ? 0.3 : 600;
    }

    // The requests since the last time, each as "page: fields" with the device's data left out.
    std::vector<std::string> Sent() {
        Settle();
        std::vector<std::string> lines;
        const std::vector<Request> requests = server.Requests();
        for (; alreadySeen < requests.size(); ++alreadySeen) lines.push_back(Summary(requests[alreadySeen]));
        return lines;
    }

    // Taps a button of the open alert, and returns what the alert said.
    std::string AnswerAlert(const std::string& button) {
        Settle();
        const Alert* alert = Dialogs::OpenAlert();
        if (!alert) return "no alert";
        std::string words = alert->title + ": " + alert->message;
        game.Wait(0.5);
        game.TapUi("Alert/Card/Buttons/" + button);
        return words;
    }

    Support::LogCapture log;
    Support::LoopbackServer server{[](const Request&) { return Granting(); }};
    Play::PlaySession game{{.server = server.Url(), .beforeBoot = [] { Deployment::Set("IsVerbose", "true"); }}};

private:
    static std::string Summary(const Request& request) {
        if (request.method == "GET") return "GET " + request.path;
        if (request.Header("Content-Type").starts_with("multipart")) return request.Header("P") + ": files";
        std::string fields = request.body;
        for (std::size_t at; (at = fields.find("did=")) != std::string::npos;)
            fields.replace(at, fields.find('&', at) - at, "did");
        return request.Header("P") + ": " + fields;
    }

    std::size_t alreadySeen = 0;
};

}  // namespace Corvane::Testing
