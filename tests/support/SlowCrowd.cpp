#include "support/SlowCrowd.h"

#include "support/LoopbackClient.h"
#include "support/SampleUpload.h"
#include "support/ServerProcess.h"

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
class Player {
public:
    explicit Player(const std::string& url) : web(url.substr(0, url.size() - 1)) {
        web.set_read_timeout(1min);
        web.set_write_timeout(1min);
        const std::optional<nlohmann::json> session =
            Ask({}, {{"auth", "true"}, {"did", Corvane::Testing::DeviceData("did-slow-crowd")}});
        if (session) headers = {{"SessionID", session->value("sid", "")}, {"Token", session->value("token", "")}};
        const httplib::MultipartFormDataItems form{
            {"preview", Corvane::Testing::SampleJpg(), "preview.dat", "application/octet-stream"},
            {"data", Corvane::Testing::SampleLevel(), "", ""}};
        httplib::Headers upload = headers;
        upload.emplace("P", "AddLevelData");
        if (const httplib::Result reply = web.Post("/", upload, form); reply && reply->status == 200) {
            const std::string link = nlohmann::json::parse(reply->body)["commands"][0].value("value", "");
            hash = link.substr(link.rfind('/') + 1);
        }
        milliseconds.clear();
        failures = 0;
    }

    void Play(Clock::time_point until) {
        for (bool lists = true; Clock::now() < until; lists = !lists)
            lists ? Ask({{"P", "list"}}, {}) : Ask({}, {{"level", hash}});
    }

    std::vector<double> milliseconds;
    std::int64_t failures = 0;

private:
    std::optional<nlohmann::json> Ask(httplib::Headers page, const httplib::Params& fields) {
        page.insert(headers.begin(), headers.end());
        const Clock::time_point start = Clock::now();
        const httplib::Result reply = web.Post("/", page, fields);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!reply || reply->status != 200) {
            ++failures;
            return std::nullopt;
        }
        return nlohmann::json::parse(reply->body, nullptr, false);
    }

    httplib::Client web;
    httplib::Headers headers;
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
