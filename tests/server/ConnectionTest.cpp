#include "engine/host/HeadlessRun.h"
#include "engine/platform/Sockets.h"
#include "server/CommunityServer.h"
#include "support/LoopbackClient.h"

#include <gmock/gmock.h>

namespace Corvane::Server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Support::AskFrom;
using Support::IsAnswered;
using Support::LoopbackClient;

// Every wait is long enough for a busy machine; none of them is what a test proves.
constexpr auto longAfter = 60s;
constexpr std::string_view hello = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

std::string Neighbour(int number) {
    return fmt::format("127.0.0.{}", 10 + number);
}

std::vector<std::unique_ptr<LoopbackClient>> Connect(const std::string& url, int count, const std::string& from = "") {
    std::vector<std::unique_ptr<LoopbackClient>> clients;
    for (int number = 0; number < count; ++number)
        clients.push_back(std::make_unique<LoopbackClient>(url, from.empty() ? Neighbour(number) : from));
    return clients;
}

bool AllOpen(const std::vector<std::unique_ptr<LoopbackClient>>& clients) {
    return std::ranges::none_of(clients, [](const auto& client) { return client->ClosesWithin(0ms); });
}

struct ConnectionTest : testing::Test {
    CommunityServer Serve(Patience patience, bool trustProxy = false) {
        return CommunityServer({.dataFolder = folder.Path(), .patience = patience, .trustProxy = trustProxy});
    }

    Engine::TemporaryFolder folder;
};

// More trickling clients than a server with a thread to each connection has threads; half of them trickle their
// headers, half their bodies.
TEST_F(ConnectionTest, ATrickleIsCutOffAtTheDeadlineWhileOthersAreAnswered) {
    const CommunityServer server = Serve({.requestDeadline = 5s, .idleClose = longAfter});
    const Clock::time_point opened = Clock::now();
    auto trickles = Connect(server.Url(), 20);
    for (std::size_t number = 0; number < trickles.size(); ++number)
        trickles[number]->Send(number % 2 ? "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\nauth="
                                          : "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    EXPECT_TRUE(IsAnswered(AskFrom(server.Url(), "127.0.0.1", hello)));
    EXPECT_TRUE(AllOpen(trickles)) << "the answer came only after the trickles were cut off";

    std::vector<Clock::duration> cutOffAfter(trickles.size(), Clock::duration::max());
    while (std::ranges::count(cutOffAfter, Clock::duration::max()) > 0 && Clock::now() < opened + longAfter)
        for (std::size_t number = 0; number < trickles.size(); ++number)
            if (cutOffAfter[number] == Clock::duration::max() &&
                (!trickles[number]->Send("a") || trickles[number]->ClosesWithin(10ms)))
                cutOffAfter[number] = Clock::now() - opened;
    for (std::size_t number = 0; number < trickles.size(); ++number) {
        EXPECT_NE(cutOffAfter[number], Clock::duration::max()) << number << " was never cut off";
        EXPECT_GE(cutOffAfter[number], 5s) << number;
        EXPECT_EQ(trickles[number]->Received(), "") << number;
    }
}

// More connections than a server of about a thousand holds, from addresses that each keep to their share.
TEST_F(ConnectionTest, ACrowdOfAddressesWithinTheirSharesLeavesRoomForOneMore) {
    Engine::Sockets::OpenFileLimit(true);  // Both ends of every connection are in this process.
    const CommunityServer server = Serve({.requestDeadline = 10 * longAfter, .idleClose = longAfter});
    std::vector<std::unique_ptr<LoopbackClient>> crowd;
    for (int number = 0; number < 48; ++number)
        std::ranges::move(Connect(server.Url(), 30, Neighbour(number)), std::back_inserter(crowd));
    EXPECT_TRUE(IsAnswered(AskFrom(server.Url(), "127.0.0.1", hello)));
    EXPECT_TRUE(AllOpen(crowd)) << "the answer came only after some of the crowd were closed";
}

TEST_F(ConnectionTest, IdleConnectionsAreClosedWhileOthersAreAnswered) {
    const CommunityServer server = Serve({.requestDeadline = 10 * longAfter, .idleClose = 5s});
    auto idle = Connect(server.Url(), 200);
    EXPECT_TRUE(IsAnswered(AskFrom(server.Url(), "127.0.0.1", hello)));
    EXPECT_TRUE(AllOpen(idle)) << "the answer came only after the idle ones were closed";
    const Clock::time_point giveUp = Clock::now() + longAfter;
    const auto isClosedQuietly = [&](const auto& connection) {
        return connection->ClosesWithin(std::chrono::ceil<std::chrono::milliseconds>(giveUp - Clock::now())) &&
               connection->Received().empty();
    };
    EXPECT_EQ(std::ranges::count_if(idle, isClosedQuietly), 200);
}

// Behind a proxy every client comes from the proxy's address, so that only the proxy can hold its slow ones.
TEST_F(ConnectionTest, AnAddressHoldsOnlySoManyConnectionsUnlessItIsTheProxy) {
    for (const bool trustProxy : {false, true}) {
        const CommunityServer server =
            Serve({.requestDeadline = longAfter, .idleClose = longAfter, .connectionsPerAddress = 3}, trustProxy);
        auto held = Connect(server.Url(), 3, "127.0.0.2");
        LoopbackClient over(server.Url(), "127.0.0.2");
        over.Send(hello);
        EXPECT_TRUE(over.ClosesWithin(longAfter / 2));
        EXPECT_EQ(IsAnswered(over.Received()), trustProxy) << over.Received();
        EXPECT_TRUE(IsAnswered(AskFrom(server.Url(), "127.0.0.3", hello)));
        EXPECT_TRUE(AllOpen(held));

        // Once one of them has gone, there is room again.
        held.pop_back();
        bool isAnswered = false;
        for (const Clock::time_point giveUp = Clock::now() + longAfter; !isAnswered && Clock::now() < giveUp;)
            if (!(isAnswered = IsAnswered(AskFrom(server.Url(), "127.0.0.2", hello))))
                std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(isAnswered) << trustProxy;
    }
}

// An upload that is still arriving holds its address's place among those whose levels are checked.
TEST_F(ConnectionTest, AnAddressHasOnlySoManyUploadsUnderWayWhileItsOtherRequestsAreAnswered) {
    const CommunityServer server = Serve({.requestDeadline = longAfter, .idleClose = longAfter, .checksPerAddress = 1});
    const auto upload = [](std::size_t length) {
        return fmt::format("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nP: AddLevelData\r\nContent-Length: {}\r\n\r\n",
                           length);
    };
    LoopbackClient arriving(server.Url(), "127.0.0.2");
    arriving.Send(upload(100000) + "data=");
    LoopbackClient another(server.Url(), "127.0.0.2");
    another.Send(upload(5) + "data=");
    EXPECT_TRUE(another.ClosesWithin(longAfter));
    EXPECT_THAT(another.Received(), testing::StartsWith("HTTP/1.1 503 "));
    EXPECT_TRUE(IsAnswered(AskFrom(server.Url(), "127.0.0.2",
                                   "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 9\r\n\r\nauth=true")));
    EXPECT_FALSE(arriving.ClosesWithin(0ms));
}

// Far more clients than the web library holds at once leave a line, each with a request begun and the connection
// closed; the library is full while they go, and must listen again once the last of them has gone.
TEST_F(ConnectionTest, AClientIsAnsweredAfterACrowdHasFilledTheServer) {
    const CommunityServer server =
        Serve({.requestDeadline = longAfter, .idleClose = 1s, .connectionsPerAddress = 1'000'000});
    for (int number = 0; number < 5000; ++number)
        LoopbackClient(server.Url(), Neighbour(number % 100)).Send("GET / HTTP/1.1\r\n");
    bool isAnswered = false;
    for (const Clock::time_point giveUp = Clock::now() + longAfter; !isAnswered && Clock::now() < giveUp;)
        isAnswered = IsAnswered(AskFrom(server.Url(), "127.0.0.1", hello));
    EXPECT_TRUE(isAnswered);
}

}  // namespace
}  // namespace Corvane::Server
