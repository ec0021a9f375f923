#include "server/WebServer.h"
#include "engine/host/HeadlessRun.h"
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

// Each request declares a mebibyte and sends half of it, so that it is held while it arrives.
TEST_F(WebServerTest, RequestsArrivingAreHeldToTheShareOfTheirAddressAndToTheTotal) {
    const WebServer server = Serve({.heldBytes = 5 * mebibyte + mebibyte / 2, .heldBytesPerAddress = 2 * mebibyte});
    const std::string url = Url(server);
    const std::string half(mebibyte / 2, 'a');
    std::vector<std::unique_ptr<LoopbackClient>> held;
    const auto send = [&](const std::string& from) {
        auto& client = held.emplace_back(std::make_unique<LoopbackClient>(url, from));
        client->Send(Posting(mebibyte) + half);
        return client.get();
    };
    for (const std::string from : {"127.0.0.11", "127.0.0.11", "127.0.0.12", "127.0.0.12", "127.0.0.13"})
        EXPECT_FALSE(send(from)->ClosesWithin(100ms)) << from << " was refused within its share";
    for (const std::string from : {"127.0.0.11", "127.0.0.13"}) {
        LoopbackClient* over = send(from);
        EXPECT_TRUE(over->ClosesWithin(longAfter)) << from;
        EXPECT_TRUE(IsBusy(over->Received())) << from << ": " << over->Received();
        held.pop_back();
    }
    EXPECT_TRUE(IsAnswered(AskFrom(url, "127.0.0.1", hello)));
    EXPECT_TRUE(IsAnswered(AskFrom(url, "127.0.0.1", Posting(5) + "auth=")));

    // A request without a length is closed as soon as it grows past what is left, without waiting for its end.
    LoopbackClient chunked(url, "127.0.0.14");
    chunked.Send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    for (int chunk = 0; chunk < 3; ++chunk) chunked.Send(fmt::format("{:x}\r\n{}\r\n", half.size(), half));
    EXPECT_TRUE(chunked.ClosesWithin(longAfter / 2)) << "closed only at its deadline";
    EXPECT_EQ(chunked.Received(), "");

    // Once one of them has gone, its address has room again.
    held.erase(held.begin());
    EXPECT_TRUE(IsAnsweredAgain(url, "127.0.0.11", Posting(mebibyte) + half + half));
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
