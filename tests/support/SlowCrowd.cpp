#include "support/SlowCrowd.h"

#include "support/LoopbackClient.h"
#include "support/SampleUpload.h"
#include "support/ServerProcess.h"
#include "support/TimedPlayer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace Support {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// One connection of the crowd, from its own address.
class Slow {
public:
    Slow(const std::string& url, int number, bool isTrickling)
        : server(url), from(fmt::format("127.0.0.{}", 2 + number)), trickles(isTrickling), inBody(number % 2 == 0) {
        Open();
    }

    // Opens it again when the server has closed it; tells whether it had.
    bool Closed() {
        if (!connection->ClosesWithin(0ms)) return false;
        Open();
        return true;
    }

    void Trickle() {
        if (trickles) connection->Send("a");
    }

    bool Trickles() const { return trickles; }

private:
    void Open() {
        connection.emplace(server, from);
        if (!trickles) return;
        connection->Send(inBody ? "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000000\r\n\r\nauth="
                                : "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }

    std::string server, from;
    bool trickles, inBody;
    std::optional<LoopbackClient> connection;
};

// The player on 127.0.0.1, who signs in, uploads a level and then lists and downloads.
class Player : public TimedPlayer {
public:
    explicit Player(const std::string& url) : TimedPlayer(url) {
        SignIn("did-slow-crowd");
        hash = Upload(Corvane::Testing::SampleLevel());
        StartCounting();
    }

    void Play(Clock::time_point until) {
        for (bool lists = true; Clock::now() < until; lists = !lists)
            lists ? Ask({{"P", "list"}}, {}) : Ask({}, {{"level", hash}});
    }

private:
    std::string hash;
};

}  // namespace

SlowCrowdFigures RunSlowCrowd(const std::string& dataFolder, int idle, int trickling,
                              std::chrono::milliseconds duration) {
    const ServerProcess server(dataFolder);
    Player player(server.Url());
    std::vector<std::unique_ptr<Slow>> crowd;
    for (int number = 0; number < idle + trickling; ++number)
        crowd.push_back(std::make_unique<Slow>(server.Url(), number, number >= idle));

    SlowCrowdFigures figures;
    const Clock::time_point start = Clock::now(), end = start + duration;
    std::jthread holding([&] {
        for (int tick = 1; Clock::now() < end; ++tick) {
            std::this_thread::sleep_until(start + tick * 100ms);
            for (const auto& slow : crowd) {
                if (slow->Closed())
                    ++(slow->Trickles() ? figures.tricklesCutOff : figures.idleClosed);
                else if (tick % 10 == 0)
                    slow->Trickle();
            }
        }
    });
    player.Play(end);
    holding.join();

    std::vector<double>& all = player.milliseconds;
    figures.answers = std::int64_t(all.size()) - player.failures;
    figures.failures = player.failures;
    if (!all.empty()) {
        figures.maxMilliseconds = std::ranges::max(all);
        const auto p99 = all.begin() + std::ptrdiff_t(all.size() * 99 / 100);
        std::ranges::nth_element(all, p99);
        figures.p99Milliseconds = *p99;
    }
    return figures;
}

}  // namespace Support
