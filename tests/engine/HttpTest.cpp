/*
 * Sends real requests to a server on the loopback interface and checks both the answer the caller
 * gets and what the server recorded. Exchange runs frames until nothing is in flight, so each test
 * reads as a plain call and return. Answer swaps the server's reply between exchanges, while the
 * list of recorded requests keeps growing within a test.
 */
#include "engine/platform/Http.h"
#include "engine/host/HeadlessRun.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using Support::LoopbackServer;
using testing::HasSubstr;
using Reply = LoopbackServer::Reply;

struct HttpTest : testing::Test, Owner {
    void Answer(const Reply& reply) {
        // The reply is captured by copy because the handler outlives this call's argument.
        server.SetHandler([reply](const auto&) { return reply; });
    }

    HttpResponse Exchange(HttpRequest request) {
        std::optional<HttpResponse> response;
        Http::Send(this, std::move(request), [&](HttpResponse answer) { response = std::move(answer); });
        // The answer may only arrive during a later frame, never from inside Send. The callback
        // writes to a local, which is fine because the loop below leaves only once no request is
        // in flight.
        EXPECT_FALSE(response);
        while (Http::InFlight() > 0) run.Frames();
        return response.value();
    }

    LoopbackServer server{[](const auto&) { return Reply{.body = "hello"}; }};
    HeadlessRun run;
};

TEST_F(HttpTest, SendsGetsFormsAndFiles) {
    EXPECT_EQ(Exchange({server.Url() + "a?b"}).body, "hello");
    Exchange({server.Url(), HttpForm().AddField("a", "x&y =å").AddField("a", ""), {{"Api", "1"}}});
    // The explicit length matters: the first byte is a null, so without it the string would be
    // empty.
    const std::string bytes("\0\r\n\xff", 4);
    Exchange({server.Url(), HttpForm().AddBinaryData("preview", bytes).AddField("data", "text")});

    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].method + seen[0].path, "GET/a?b");
    EXPECT_EQ(seen[1].method + seen[1].Header("Api") + seen[1].Header("Content-Type"),
              "POST1application/x-www-form-urlencoded");
    // A repeated name is kept, in order, even with an empty value. The letter å becomes its two
    // UTF-8 bytes, %C3%A5.
    EXPECT_EQ(seen[1].body, "a=x%26y%20%3D%C3%A5&a=");
    EXPECT_THAT(seen[2].body, HasSubstr("name=\"preview\"; filename=\"preview.dat\"\r\n"
                                        "Content-Type: application/octet-stream\r\n\r\n" +
                                        bytes));
    EXPECT_THAT(seen[2].body, HasSubstr("name=\"data\"\r\n\r\ntext\r\n"));
}

TEST_F(HttpTest, ErrorStatusKeepsItsBodyButABrokenAnswerDoesNot) {
    Answer({404, "gone"});
    const HttpResponse missing = Exchange({server.Url()});
    EXPECT_EQ(std::tie(missing.status, missing.error, missing.body), std::tuple(404, "404 Not Found", "gone"));

    using enum Reply::Manner;
    // The long timeouts of Cut and Endless keep the clock from being what ends them; only Silent
    // is meant to run out of time.
    for (const auto& [manner, timeout] : {std::pair{Cut, 60.0}, {Silent, 0.2}, {Endless, 600.0}}) {
        Answer({.body = "part", .manner = manner});
        const HttpResponse broken = Exchange({.url = server.Url(), .timeout = timeout});
        EXPECT_FALSE(broken.Succeeded());
        // The "part" that did arrive is dropped, and so is the status.
        EXPECT_EQ(std::tie(broken.status, broken.body), std::tuple(0, ""));
        EXPECT_EQ(broken.error == "The answer is too large", manner == Endless);
    }
}

TEST_F(HttpTest, RefusesOtherSchemesAndForgedHeaders) {
    for (const std::string& url : {std::string("file:///etc/passwd"), std::string(""), server.Url().substr(7)})
        EXPECT_FALSE(Exchange({url}).Succeeded()) << url;
    // The line break in the value would otherwise begin a second header, "P: vote".
    EXPECT_FALSE(Exchange({server.Url(), {}, {{"Token", "a\r\nP: vote"}}}).Succeeded());
    // This has to be checked before the redirects below, which do reach the server.
    EXPECT_THAT(server.Requests(), testing::IsEmpty());

    // The second location leads back to the server that sent it, so following it would go round
    // for ever.
    for (const std::string& location : {std::string("file:///etc/passwd"), server.Url()}) {
        Answer({302, "", location});
        EXPECT_FALSE(Exchange({server.Url()}).Succeeded()) << location;
    }
}

TEST_F(HttpTest, SecretsFollowARedirectOnlyWithinTheHost) {
    const LoopbackServer other{[](const auto&) { return Reply{.body = "elsewhere"}; }};
    const HttpRequest request{server.Url(), HttpForm().AddField("did", "secret"), {{"Token", "secret"}}};
    for (const int status : {302, 307}) {
        // The first hop stays on the host, from "/" to "/near"; the second leaves it for the other
        // server.
        server.SetHandler([&, status](const auto& asked) {
            return asked.path == "/" ? Reply{307, "", "/near"} : Reply{status, "", other.Url()};
        });
        // A 302 turns the form into a plain GET, which may go on. A 307 would have to repeat the
        // form elsewhere, so it stops with an empty body.
        EXPECT_EQ(Exchange(request).body, status == 302 ? "elsewhere" : "");
    }
    // Request 1 is "/near" in the first round, still with its token and form.
    EXPECT_EQ(server.Requests().at(1).Header("Token") + server.Requests().at(1).body, "secretdid=secret");
    ASSERT_EQ(other.Requests().size(), 1u);
    EXPECT_EQ(other.Requests()[0].Header("Token") + other.Requests()[0].body, "");
}

TEST_F(HttpTest, RequestEndsWithItsOwner) {
    std::optional<Owner> owner{std::in_place};
    Http::Send(&*owner, {server.Url()}, [](const HttpResponse&) { ADD_FAILURE(); });
    owner.reset();
    // This exchange runs frames until nothing is in flight, which gives the ownerless request time
    // to call back if it wrongly could.
    EXPECT_TRUE(Exchange({server.Url()}).Succeeded());
}

}  // namespace
}  // namespace Engine
