/*
 * Measures a server under a crowd of players, ends it in the middle of their requests and checks
 * that nothing it had confirmed is gone. RunLoad lets the players sign in and upload one after
 * another, then runs Play on a thread each while a killer thread waits for its moment. Afterwards
 * a second server starts on the same data folder, and LookAgain compares its downloads with what
 * each player remembers. The players share one Crowd, whose lists are guarded by its mutex; its
 * host and port change only while no player thread runs.
 */
#include "support/ServerLoad.h"

#include "support/SampleUpload.h"
#include "support/ServerProcess.h"

#include <atomic>
#include <httplib.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

namespace Support {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// The whole crowd comes from one address.
const std::vector<std::string> raisedLimits{"--new-devices-per-hour",    "1000000", "--uploads-per-device", "1000000",
                                            "--uploads-per-address",     "1000000", "--votes-per-hour",     "1000000",
                                            "--connections-per-address", "1000000", "--checks-per-address", "1000000",
                                            "--held-bytes-per-address",  "192MiB"};

// What all players share.
struct Crowd {
    std::string host;
    int port = 0;
    std::string jpg = Corvane::Testing::SampleJpg();
    // Raised before the server is ended, so that a request that fails because of it finds the flag
    // set.
    std::atomic<bool> killing = false;
    std::atomic<std::int64_t> answered = 0;  // Requests of the crowd's play that had an answer.
    std::mutex mutex;
    std::vector<std::string> hashes;  // Uploaded and answered, to download and vote on.
    std::vector<std::string> refused;
    std::vector<std::string> lost;

    void Connect(const std::string& url) {
        const std::size_t colon = url.rfind(':');
        host = url.substr(std::strlen("http://"), colon - std::strlen("http://"));
        port = std::stoi(url.substr(colon + 1));
    }
    // Takes the mutex itself, so it must not be called by a thread that already holds it.
    void Note(std::vector<std::string>& notes, std::string note) {
        const std::scoped_lock lock(mutex);
        notes.push_back(std::move(note));
    }
};

class Player {
public:
    // Seeding with the number gives each player its own sequence of picks, the same in every run.
    Player(Crowd& everyone, int number) : crowd(everyone), index(number), chance(number) { Connect(); }

    void Start() {
        SignIn();
        Upload();
    }

    void Play() {
        while (!crowd.killing) {
            // Of 100 picks, 0 to 39 list, 40 to 69 download, 70 to 87 vote and 88 to 99 upload:
            // 40, 30, 18 and 12 percent.
            const int pick = std::uniform_int_distribution(0, 99)(chance);
            if (pick < 40)
                Ask("list", {});
            else if (pick < 70)
                Ask("", {{"level", AnyHash()}});
            else if (pick < 88)
                Ask("vote", {{"levelID", AnyHash()}, {"vote", chance() % 2 ? "1" : "0"}});
            else
                Upload();
        }
    }

    // Needs the second server's host and port in the crowd already, since it replaces the client
    // that still points to the first one, and signs in anew. Each confirmed upload must come back
    // with the same text and picture; of the player's own list, only the latest upload is looked
    // for.
    void LookAgain() {
        Connect();
        SignIn();
        for (const auto& [hash, text] : uploads) {
            const std::optional<Json> level = Ask("", {{"level", hash}});
            const auto picture = web->Get("/previews/" + hash + ".jpg");
            if (!level || level->value("data", "") != text || !picture || picture->body != crowd.jpg)
                crowd.Note(crowd.lost, hash + " cannot be downloaded");
        }
        const std::optional<Json> lists = Ask("list", {});
        if (!uploads.empty() && (!lists || !std::ranges::any_of((*lists)["user"], [&](const Json& card) {
                return card.value("hash", "") == uploads.back().first;
            })))
            crowd.Note(crowd.lost, uploads.back().first + " is not in its player's list");
    }

    std::int64_t Uploads() const { return std::int64_t(uploads.size()); }

    // Written only by the thread that runs this player, and read by RunLoad once the threads are
    // joined, so it needs no lock.
    std::vector<double> milliseconds;

private:
    // A slow answer, on a machine that is busy with other things, is still an answer.
    void Connect() {
        web.emplace(crowd.host, crowd.port);
        web->set_read_timeout(std::chrono::minutes(1));
        web->set_write_timeout(std::chrono::minutes(1));
    }

    void SignIn() {
        const std::string device = Corvane::Testing::DeviceData("did-load-" + std::to_string(index));
        if (const std::optional<Json> reply = Ask("", {{"auth", "true"}, {"did", device}})) {
            sid = reply->value("sid", "");
            token = reply->value("token", "");
        }
    }

    // Each text differs from every other player's by its tabs and from this player's others by its spaces.
    void Upload() {
        // The number of spaces grows with every attempt, even a failed one, because sent rises
        // each time and uploads never shrinks. A first upload has 0 spaces, the next after a
        // success 1 + 1 = 2, and one after a failure of that 1 + 2 = 3.
        const std::string text = Corvane::Testing::SampleLevel() + "\n" + std::string(std::size_t(index) + 1, '\t') +
                                 std::string(uploads.size() + sent++, ' ');
        const httplib::MultipartFormDataItems form{{"preview", crowd.jpg, "preview.dat", "application/octet-stream"},
                                                   {"data", text, "", ""}};
        const std::optional<Json> reply =
            Timed("AddLevelData", [&](const httplib::Headers& headers) { return web->Post("/", headers, form); });
        if (!reply) return;
        const std::string link = (*reply)["commands"][0].value("value", "");
        // The hash is what follows the last slash of the link; without a slash, npos + 1 wraps to
        // 0 and the whole value is taken.
        const std::string hash = link.substr(link.rfind('/') + 1);
        // Reached only after a readable 200 reply, so LookAgain demands just what the server has
        // confirmed.
        uploads.emplace_back(hash, text);
        const std::scoped_lock lock(crowd.mutex);
        crowd.hashes.push_back(hash);
    }

    // Needs at least one hash, as the upper bound is the size less one; this is why uploads come
    // before Play.
    std::string AnyHash() {
        const std::scoped_lock lock(crowd.mutex);
        return crowd.hashes[std::uniform_int_distribution<std::size_t>(0, crowd.hashes.size() - 1)(chance)];
    }

    std::optional<Json> Ask(const std::string& page, const httplib::Params& fields) {
        return Timed(page, [&](const httplib::Headers& headers) { return web->Post("/", headers, fields); });
    }

    // The reply of a request answered 200; a request that the kill cut off is no answer.
    std::optional<Json> Timed(const std::string& page, const auto& send) {
        httplib::Headers headers{{"SessionID", sid}, {"Token", token}};
        if (!page.empty()) headers.emplace("P", page);
        const Clock::time_point start = Clock::now();
        const httplib::Result result = send(headers);
        // Read after the request has ended, not before it: a request may start well ahead of the
        // kill and still be cut off by it.
        const bool killed = crowd.killing;
        if (!result) {
            if (!killed) crowd.Note(crowd.refused, page + ": " + httplib::to_string(result.error()));
            return std::nullopt;
        }
        // Any answer is timed and counted, including one with another status than 200; a request
        // without an answer is neither.
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        ++crowd.answered;
        if (result->status != 200) {
            crowd.Note(crowd.refused, fmt::format("{}: {} {}", page, result->status, result->body.substr(0, 200)));
            return std::nullopt;
        }
        // With exceptions turned off, a text that is not JSON gives a discarded value, which is
        // noted as refused.
        Json reply = Json::parse(result->body, nullptr, false);
        if (reply.is_discarded()) crowd.Note(crowd.refused, page + ": an unreadable reply");
        return reply.is_discarded() ? std::nullopt : std::optional(std::move(reply));
    }

    Crowd& crowd;
    int index;
    std::mt19937 chance;
    std::optional<httplib::Client> web;
    std::string sid, token;
    std::vector<std::pair<std::string, std::string>> uploads;  // Hash and text, of those answered 200.
    std::size_t sent = 0;
};

// Returns when every player has finished, since the threads join as the vector goes out of scope.
void Together(std::vector<std::unique_ptr<Player>>& players, void (Player::*role)()) {
    std::vector<std::jthread> threads;
    for (auto& player : players) threads.emplace_back([&] { (player.get()->*role)(); });
}

}  // namespace

LoadFigures RunLoad(const std::string& dataFolder, int players, std::chrono::milliseconds duration,
                    std::int64_t leastRequests) {
    Crowd crowd;
    std::optional<ServerProcess> server(std::in_place, dataFolder, raisedLimits);
    crowd.Connect(server->Url());
    // Everyone signs in and uploads a first level, so that there is something to download.
    std::vector<std::unique_ptr<Player>> crowdOf;
    for (int number = 0; number < players; ++number) {
        crowdOf.push_back(std::make_unique<Player>(crowd, number));
        crowdOf.back()->Start();
        // The times of the start are dropped here, and its answers below, so that the figures and
        // leastRequests cover only the play.
        crowdOf.back()->milliseconds.clear();
    }
    crowd.answered = 0;
    const Clock::time_point start = Clock::now();
    Clock::time_point killed;
    std::jthread killer([&] {
        std::this_thread::sleep_until(start + duration);
        // A slow machine plays on for longer, rather than proving nothing by asking little; a server that stopped
        // answering is not waited for.
        const Clock::time_point giveUp = Clock::now() + std::chrono::minutes(1);
        // The minute counts from the end of `duration`, so the kill comes at the latest about a
        // minute after that.
        while (crowd.answered < leastRequests && Clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        crowd.killing = true;
        killed = Clock::now();
        server.reset();
    });
    Together(crowdOf, &Player::Play);
    // Must come before `killed` is read and before the server is set again, as the killer thread
    // writes both.
    killer.join();
    const double seconds = std::chrono::duration<double>(killed - start).count();

    LoadFigures figures;
    std::vector<double> all;
    for (const auto& player : crowdOf) {
        all.insert(all.end(), player->milliseconds.begin(), player->milliseconds.end());
        // Includes the uploads made in Start, which the count of requests leaves out.
        figures.uploads += player->Uploads();
    }
    figures.requests = std::int64_t(all.size());
    figures.seconds = seconds;
    figures.requestsPerSecond = double(all.size()) / seconds;
    if (!all.empty()) {
        // For 200 times this is the one at index 198, and for a single time index 0, so it stays
        // within the list. nth_element puts the right value there without sorting the rest.
        const auto p99 = all.begin() + std::ptrdiff_t(all.size() * 99 / 100);
        std::ranges::nth_element(all, p99);
        figures.p99Milliseconds = *p99;
    }
    // Copied before LookAgain, so failures after the restart show up only as lost uploads.
    figures.refused = crowd.refused;

    crowd.killing = false;
    // The new server may have another port, so the crowd reads its URL again before the players
    // reconnect.
    server.emplace(dataFolder, raisedLimits);
    crowd.Connect(server->Url());
    Together(crowdOf, &Player::LookAgain);
    figures.lost = crowd.lost;
    return figures;
}

}  // namespace Support
