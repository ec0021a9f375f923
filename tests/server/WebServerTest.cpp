#include "server/WebServer.h"
#include "engine/host/HeadlessRun.h"
#include "server/WebForm.h"
#include "server/WorkerPool.h"
#include "support/LoopbackClient.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace Corvane::Server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Support::AskFrom;
using Support::IsAnswered;
using Support::LoopbackClient;
using testing::HasSubstr;
using testing::StartsWith;

// Every wait is long enough for a busy machine; none of them is what a test proves.
constexpr auto longAfter = 60s;
constexpr std::size_t mebibyte = 1 << 20;
constexpr std::string_view hello = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

std::string Posting(std::size_t length, std::string_view page = "") {
    return fmt::format("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nP: {}\r\nContent-Length: {}\r\n\r\n", page, length);
}

bool AllOf(const std::vector<std::unique_ptr<LoopbackClient>>& clients, const auto& holds) {
    return std::ranges::all_of(clients, holds);
}

bool IsBusy(const std::string& reply) {
    return reply.starts_with("HTTP/1.1 503 ") && reply.find("Retry-After: ") != std::string::npos;
}

// Until a request from that address is answered 200 once room has been made, or it is time to give up.
bool IsAnsweredAgain(const std::string& url, const std::string& from, std::string_view request) {
    for (const Clock::time_point giveUp = Clock::now() + longAfter; Clock::now() < giveUp;
         std::this_thread::sleep_for(10ms))
        if (IsAnswered(AskFrom(url, from, request))) return true;
    return false;
}

// Holds the costly requests on their workers until it is opened.
class Gate {
public:
    void Wait() {
        std::unique_lock lock(mutex);
        opened.wait(lock, [this] { return isOpen; });
    }
    void Open() {
        const std::scoped_lock lock(mutex);
        isOpen = true;
        opened.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool isOpen = false;
};

// A server whose answer to "/big" is large, and whose requests with the page "slow" are costly and wait at the gate.
struct WebServerTest : testing::Test {
    WebServer Serve(Patience patience) {
        patience.requestDeadline = patience.idleClose = longAfter;
        return WebServer({.host = "127.0.0.1",
                          .patience = patience,
                          .mostBytes = 4 * mebibyte,
                          .isCostly = [](const WebRequest& request) { return request.Header("P") == "slow"; }},
                         [this](const WebRequest& request) {
                             if (request.Header("P") == "slow") gate.Wait();
                             return Answer{.body = request.path == "/big" ? big : "ok"};
                         });
    }

    static std::string Url(const WebServer& server) { return fmt::format("http://127.0.0.1:{}/", server.Port()); }

    Gate gate;
    std::string big = std::string(16 * mebibyte, 'x');
};

// The status of a reply that is one answer, whose length is true, followed by the close; 0 for any other.
int StatusOfOneAnswer(const std::string& reply) {
    const std::size_t headEnd = reply.find("\r\n\r\n");
    const std::size_t length = reply.find("\r\nContent-Length: ");
    if (!reply.starts_with("HTTP/1.1 ") || headEnd == std::string::npos || length > headEnd) return 0;
    if (std::stoul(reply.substr(length + 18)) != reply.size() - headEnd - 4) return 0;
    return std::stoi(reply.substr(9, 3));
}

// A proxy in front that reads a head one way while the server reads it another would take the rest of one request for
// another: whatever HTTP/1.1 refuses is refused, at once and with one answer, before the deadline of an idle client.
TEST_F(WebServerTest, AHeadThatCanBeReadTwoWaysIsRefusedAtOnceWithOneAnswer) {
    const WebServer server = Serve({});
    const std::string start = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string get = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string chunked = "Transfer-Encoding: chunked\r\n";
    const std::string body = "5\r\nauth=\r\n0\r\n\r\n";
    const std::string browser = "User-Agent: Mozilla/5.0 (X11; Linux x86_64)\r\nAccept: text/html,*/*;q=0.8\r\n"
                                "Accept-Language: de-DE,de;q=0.9\r\nAccept-Encoding: gzip, deflate\r\n"
                                "Connection: keep-alive\r\nCookie: a=b; c=d\r\nUpgrade-Insecure-Requests: 1\r\n";
    const struct {
        std::string request;
        int status;
    } cases[] = {
        {start + "Content-Length: 3\r\nContent-Length: 5\r\n\r\nauth=", 400},
        {start + "Content-Length: 5\r\nContent-Length: 3\r\n\r\nauth=", 400},
        {start + "Content-Length: 3, 5\r\n\r\nauth=", 400},
        {start + "Content-Length: 5\r\n" + chunked + "\r\n" + body, 400},
        {start + chunked + "Content-Length: 5\r\n\r\n" + body, 400},
        // A blank before the colon, which the library keeps in the name.
        {start + "Content-Length : 5\r\n\r\nauth=", 400},
        {get + "X-Padding\t: a\r\n\r\n", 400},
        {start + "Transfer-Encoding : chunked\r\nContent-Length: 5\r\n\r\n" + body, 400},
        // A header that goes on over a further line, which the library adds to its name.
        {get + "X-Padding: a\r\n b\r\n\r\n", 400},
        {start + "Content-Length:\r\n 5\r\n\r\nauth=", 400},
        {start + "Content-Length: 5\r\n\t3\r\n\r\nauth=", 400},
        // Codings that the library would wait on until the deadline, finding no end to the body.
        {start + "Transfer-Encoding: chunked, identity\r\n\r\n" + body, 501},
        {start + "Transfer-Encoding: xchunked\r\n\r\n" + body, 501},
        {start + "Transfer-Encoding: chunked \r\n\r\n" + body, 400},
        {start + chunked + chunked + "\r\n" + body, 400},
        // Lengths that the library refuses itself, before it calls for the request.
        {start + "Content-Length: +6\r\n\r\nauth=x", 400},
        {start + "Content-Length: 6a\r\n\r\nauth=x", 400},
        {start + "Content-Length: -1\r\n\r\nauth=x", 400},
        {start + "Content-Length: 0x6\r\n\r\nauth=x", 400},
        {get + "Content-Length: +6\r\n\r\nauth=x", 400},
        {start + "Content-Length: 18446744073709551622\r\n\r\nauth=x", 413},
        {start + "Content-Length: 5\r\nContent-Length: 5\r\n\r\nauth=", 200},
        {start + "Content-Length: 5\r\n\r\nauth=", 200},
        {start + "Content-Length:5\r\n\r\nauth=", 200},
        {start + chunked + "\r\n" + body, 200},
        {start + "Transfer-Encoding: Chunked\r\n\r\n" + body, 200},
        {get + browser + "X-Empty:\r\nX-Blanks: \t a  b \t\r\n\r\n", 200},
    };
    for (const auto& test : cases) {
        const std::string reply = AskFrom(Url(server), "127.0.0.1", test.request);
        EXPECT_EQ(StatusOfOneAnswer(reply), test.status) << &test - cases << ": " << reply.substr(0, 600);
    }
}

// What each connection holds of the library's own memory is small, as the server holds many of them.
TEST_F(WebServerTest, ARequestWithAHeadOfManyKilobytesIsRefused) {
    const WebServer server = Serve({});
    const auto withHead = [](std::size_t bytes) {
        return fmt::format("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: {}\r\n\r\n", std::string(bytes, 'a'));
    };
    EXPECT_TRUE(IsAnswered(AskFrom(Url(server), "127.0.0.1", withHead(3000))));
    const std::string refused = AskFrom(Url(server), "127.0.0.1", withHead(12000));
    EXPECT_FALSE(IsAnswered(refused)) << refused.substr(0, 100);
}

// Until what the server holds passes `bytes`, or it is time to give up.
bool Holds(const WebServer& server, std::size_t bytes) {
    for (const Clock::time_point giveUp = Clock::now() + longAfter; Clock::now() < giveUp;
         std::this_thread::sleep_for(10ms))
        if (server.HeldBytes() >= bytes) return true;
    return false;
}

// Heads that promise a mebibyte each and send nothing more, from more addresses than the memory holds such requests:
// what has not come is not held, and everybody else is answered meanwhile.
TEST_F(WebServerTest, ARequestHoldsTheBytesThatHaveArrivedNotThoseThatItDeclares) {
    const WebServer server = Serve({.heldBytes = 4 * mebibyte, .heldBytesPerAddress = 2 * mebibyte});
    const std::string url = Url(server);
    std::vector<std::unique_ptr<LoopbackClient>> promising;
    for (int number = 0; number < 20; ++number) {
        promising.push_back(std::make_unique<LoopbackClient>(url, fmt::format("127.0.0.{}", 11 + number / 2)));
        promising.back()->Send(Posting(mebibyte) + "auth=");
    }
    ASSERT_TRUE(Holds(server, 20 * WebServer::connectionBytes));
    EXPECT_LT(server.HeldBytes(), 20 * (WebServer::connectionBytes + 1024)) << "the declared lengths are held";
    EXPECT_TRUE(IsAnswered(AskFrom(url, "127.0.0.1", Posting(5) + "auth=")));
    EXPECT_TRUE(IsAnswered(AskFrom(url, "127.0.0.2", Posting(mebibyte) + std::string(mebibyte, 'a'))));
    EXPECT_TRUE(AllOf(promising, [](const auto& client) { return !client->ClosesWithin(0ms); }));

    // A length that could not be held now is refused before its body, at once.
    const std::string over = AskFrom(url, "127.0.0.3", Posting(2 * mebibyte));
    EXPECT_TRUE(IsBusy(over)) << over;
}

// Each request declares a mebibyte and sends half of it.
TEST_F(WebServerTest, RequestsArrivingAreHeldToTheShareOfTheirAddressAndToTheTotal) {
    const WebServer server = Serve({.heldBytes = 3 * mebibyte, .heldBytesPerAddress = 2 * mebibyte});
    const std::string url = Url(server);
    const std::string half(mebibyte / 2, 'a');
    std::vector<std::unique_ptr<LoopbackClient>> held;
    const auto send = [&](const std::string& from, const std::string& body) {
        auto& client = held.emplace_back(std::make_unique<LoopbackClient>(url, from));
        client->Send(Posting(mebibyte) + body);
        return client.get();
    };
    for (const std::string from : {"127.0.0.11", "127.0.0.11", "127.0.0.12", "127.0.0.12"})
        EXPECT_FALSE(send(from, half)->ClosesWithin(100ms)) << from << " was refused within its share";
    ASSERT_TRUE(Holds(server, 4 * mebibyte / 2));
    // Its declared length would pass the share of its address, and another one's the total, so that both are refused
    // before their bodies.
    for (const std::string from : {"127.0.0.11", "127.0.0.13"}) {
        LoopbackClient* over = send(from, "");
        EXPECT_TRUE(over->ClosesWithin(longAfter)) << from;
        EXPECT_TRUE(IsBusy(over->Received())) << from << ": " << over->Received();
        held.pop_back();
    }
    EXPECT_TRUE(IsAnswered(AskFrom(url, "127.0.0.1", hello)));
    EXPECT_TRUE(IsAnswered(AskFrom(url, "127.0.0.1", Posting(5) + "auth=")));

    // A request without a length is closed as soon as its bytes grow past what is left, without waiting for its end.
    LoopbackClient chunked(url, "127.0.0.14");
    chunked.Send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    for (int chunk = 0; chunk < 3; ++chunk) chunked.Send(fmt::format("{:x}\r\n{}\r\n", half.size(), half));
    EXPECT_TRUE(chunked.ClosesWithin(longAfter / 2)) << "closed only at its deadline";
    EXPECT_EQ(chunked.Received(), "");

    // Once one of them has gone, its address has room again.
    held.erase(held.begin());
    EXPECT_TRUE(IsAnsweredAgain(url, "127.0.0.11", Posting(mebibyte) + half + half));
}

// Large requests from many addresses, each within its share, hold all the memory that they may: the small requests
// of the game still have room, and a large one has not.
TEST_F(WebServerTest, LargeRequestsLeaveRoomForSmallOnes) {
    const WebServer server = Serve({.heldBytes = 4 * mebibyte, .heldBytesPerAddress = 2 * mebibyte});
    const std::string url = Url(server);
    std::vector<std::unique_ptr<LoopbackClient>> large;
    // One after the other, each until it holds what it sent or is refused.
    const auto send = [&](const std::string& from, std::size_t length) {
        const std::size_t before = server.HeldBytes();
        auto& client = large.emplace_back(std::make_unique<LoopbackClient>(url, from));
        client->Send(Posting(length) + std::string(length - 1, 'a'));
        for (const Clock::time_point giveUp = Clock::now() + longAfter;
             Clock::now() < giveUp && server.HeldBytes() < before + length && !client->ClosesWithin(1ms);)
            ;
        return client.get();
    };
    for (int number = 0; number < 8; ++number) send(fmt::format("127.0.0.{}", 11 + number), mebibyte / 2);
    EXPECT_GT(server.HeldBytes(), 3 * mebibyte);
    // Another one asks for all that is left but a few hundred bytes.
    const std::size_t left = 4 * mebibyte - server.HeldBytes() - WebServer::connectionBytes - 256;
    const LoopbackClient* filling = send("127.0.0.40", left);
    EXPECT_TRUE(IsBusy(filling->Received())) << filling->Received().substr(0, 100);
    EXPECT_TRUE(IsAnswered(AskFrom(url, "127.0.0.1", Posting(5) + "auth=")));
    EXPECT_TRUE(IsAnswered(AskFrom(url, "127.0.0.1", hello)));
    const std::string refused = AskFrom(url, "127.0.0.2", Posting(mebibyte / 2) + std::string(mebibyte / 2, 'a'));
    EXPECT_TRUE(IsBusy(refused)) << refused.substr(0, 100);
}

// A connection holds the library's room for its head from its opening, and a multipart form its reader's buffer
// beside its bytes; the memory bounds the connections as the files do.
TEST_F(WebServerTest, WhatEachConnectionHoldsIsCountedFromItsOpening) {
    const std::size_t heads = 8;
    const WebServer server = Serve({.heldBytes = heads * WebServer::connectionBytes + 4096});
    const std::string url = Url(server);
    LoopbackClient form(url, "127.0.0.30");
    form.Send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data; boundary=AB\r\n"
              "Content-Length: 2000\r\n\r\n--AB\r\nContent-Disposition: form-data; name=\"data\"\r\n\r\n");
    EXPECT_TRUE(Holds(server, WebServer::connectionBytes + WebForm::partBuffer));
    std::vector<std::unique_ptr<LoopbackClient>> idle;
    for (std::size_t number = 1; number < heads; ++number)
        idle.push_back(std::make_unique<LoopbackClient>(url, fmt::format("127.0.0.{}", 10 + number)));
    EXPECT_TRUE(Holds(server, heads * WebServer::connectionBytes + WebForm::partBuffer));

    // Nothing is left for one more connection: it is closed at once, before it is read.
    LoopbackClient over(url, "127.0.0.31");
    over.Send(hello);
    EXPECT_TRUE(over.ClosesWithin(longAfter));
    EXPECT_EQ(over.Received(), "");
    EXPECT_FALSE(form.ClosesWithin(0ms));
    EXPECT_TRUE(AllOf(idle, [](const auto& client) { return !client->ClosesWithin(0ms); }));
    idle.pop_back();
    EXPECT_TRUE(IsAnsweredAgain(url, "127.0.0.31", hello));
}

// A part's head as long as a browser's fits the smaller buffer.
TEST_F(WebServerTest, AMultipartFormWithALongPartHeadIsRead) {
    const WebServer server({.host = "127.0.0.1", .mostBytes = mebibyte}, [](const WebRequest& request) {
        return Answer{.body = request.form ? request.form->at("data") : "unreadable"};
    });
    const std::string part =
        fmt::format("--AB\r\nContent-Disposition: form-data; name=\"data\"; filename=\"{}.txt\"\r\n"
                    "Content-Type: text/plain\r\n\r\n{}\r\n--AB--\r\n",
                    std::string(400, 'f'), std::string(5000, 'v'));
    const std::string reply =
        AskFrom(Url(server), "127.0.0.1",
                fmt::format("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data; boundary=AB\r\n"
                            "Content-Length: {}\r\n\r\n{}",
                            part.size(), part));
    EXPECT_TRUE(IsAnswered(reply));
    EXPECT_THAT(reply, testing::EndsWith("\r\n\r\n" + std::string(5000, 'v')));
}

// The room that a work takes is held while it runs, against the total alone, and given back as it ends; that for an
// answer counts for the address.
TEST_F(WebServerTest, TheRoomOfAWorkIsHeldWhileItRuns) {
    const std::size_t room = 3 * mebibyte;
    const WebServer server({.host = "127.0.0.1",
                            .patience = {.heldBytes = 4 * mebibyte, .heldBytesPerAddress = 2 * mebibyte},
                            .mostBytes = mebibyte,
                            .isCostly = [](const WebRequest& request) { return request.Header("P") == "work"; }},
                           [&](const WebRequest& request) {
                               if (request.Header("P") == "answer")
                                   return Answer{.body = request.roomForAnswer(room) ? "room" : "none"};
                               if (!request.roomForWork(room)) return Answer{.body = "none"};
                               gate.Wait();
                               return Answer{.body = "room"};
                           });
    const std::string url = Url(server);
    EXPECT_THAT(AskFrom(url, "127.0.0.2", Posting(5, "answer") + "auth="), testing::EndsWith("none"));
    LoopbackClient working(url, "127.0.0.2");
    working.Send(Posting(5, "work") + "auth=");
    EXPECT_TRUE(Holds(server, room));
    EXPECT_THAT(AskFrom(url, "127.0.0.3", Posting(5, "work") + "auth="), testing::EndsWith("none"));
    gate.Open();
    EXPECT_TRUE(working.ClosesWithin(longAfter));
    EXPECT_THAT(working.Received(), testing::EndsWith("room"));
    EXPECT_LT(server.HeldBytes(), room);
}

// The client takes none of its answers, so that each is held until the connection goes.
TEST_F(WebServerTest, AnswersNotTakenAreHeldToTheShareOfTheirAddress) {
    const WebServer server = Serve({.heldBytes = 64 * mebibyte, .heldBytesPerAddress = 40 * mebibyte});
    const std::string url = Url(server);
    const std::string asking = "GET /big HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::vector<std::unique_ptr<LoopbackClient>> unread;
    for (int number = 0; number < 2; ++number) {
        unread.push_back(std::make_unique<LoopbackClient>(url, "127.0.0.21"));
        unread.back()->Send(asking);
        EXPECT_TRUE(unread.back()->SendsWithin(longAfter));
    }
    const std::string over = AskFrom(url, "127.0.0.21", asking);
    EXPECT_TRUE(IsBusy(over)) << over.substr(0, 200);
    EXPECT_LT(over.size(), 1000u);

    const std::string another = AskFrom(url, "127.0.0.1", asking);
    EXPECT_TRUE(IsAnswered(another));
    EXPECT_GT(another.size(), big.size());

    unread.pop_back();
    EXPECT_TRUE(IsAnsweredAgain(url, "127.0.0.21", asking));
}

// An answer of a few megabytes, which the system would otherwise take whole into its buffers for a client that reads
// none of it, stays with the server and its memory until the client takes it.
TEST_F(WebServerTest, AnAnswerIsHeldUntilTheClientTakesIt) {
    big = std::string(3 * mebibyte, 'x');
    const WebServer server = Serve({.heldBytes = 64 * mebibyte, .heldBytesPerAddress = 4 * mebibyte});
    const std::string url = Url(server);
    const std::string asking = "GET /big HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    LoopbackClient unread(url, "127.0.0.21");
    unread.Send(asking);
    EXPECT_TRUE(unread.SendsWithin(longAfter));
    for (int again = 0; again < 20; ++again) {
        const std::string over = AskFrom(url, "127.0.0.21", asking);
        EXPECT_TRUE(IsBusy(over)) << again << ": " << over.substr(0, 100);
    }
}

// More costly requests at once than there are workers for the rest, each from its own address.
TEST_F(WebServerTest, CostlyRequestsKeepNoOtherWaitingAndEachAddressHasOnlySoMany) {
    const WebServer server = Serve({.checksPerAddress = 2});
    const std::string url = Url(server);
    std::vector<std::unique_ptr<LoopbackClient>> costly;
    const auto ask = [&](const std::string& from) {
        auto& client = costly.emplace_back(std::make_unique<LoopbackClient>(url, from));
        client->Send(Posting(5, "slow") + "auth=");
        return client.get();
    };
    for (int number = 0; number < 40; ++number) ask(fmt::format("127.0.0.{}", 30 + number));

    LoopbackClient other(url, "127.0.0.1");
    other.Send(Posting(5) + "auth=");
    EXPECT_TRUE(other.ClosesWithin(longAfter));
    EXPECT_TRUE(IsAnswered(other.Received())) << "answered only after the costly ones";

    ask("127.0.0.30");
    LoopbackClient* third = ask("127.0.0.30");
    EXPECT_TRUE(third->ClosesWithin(longAfter));
    EXPECT_TRUE(IsBusy(third->Received())) << third->Received();
    costly.pop_back();
    EXPECT_TRUE(IsAnswered(AskFrom(url, "127.0.0.30", hello))) << "a request that is not costly was refused";

    gate.Open();
    for (const auto& client : costly) {
        EXPECT_TRUE(client->ClosesWithin(longAfter));
        EXPECT_TRUE(IsAnswered(client->Received())) << client->Received();
    }
}

// A crowd of jobs from one address, handed in before the job of another, while the one worker is busy.
TEST(WorkerPoolTest, EachAddressTakesItsTurn) {
    Gate gate;
    std::mutex mutex;
    std::vector<std::string> done;
    {
        WorkerPool pool(1);
        pool.Add("crowd", [&] { gate.Wait(); });
        for (int number = 0; number < 10; ++number)
            pool.Add("crowd", [&, number] {
                const std::scoped_lock lock(mutex);
                done.push_back(fmt::format("crowd {}", number));
            });
        pool.Add("player", [&] {
            const std::scoped_lock lock(mutex);
            done.emplace_back("player");
        });
        gate.Open();
    }
    // Behind the job that keeps the worker busy, the player waits for one of the crowd's at most, as the first may have
    // been in line with it.
    ASSERT_EQ(done.size(), 11u);
    EXPECT_LE(std::ranges::find(done, "player") - done.begin(), 1) << fmt::format("{}", fmt::join(done, ", "));
    EXPECT_EQ(done.back(), "crowd 9");
}

}  // namespace
}  // namespace Corvane::Server
