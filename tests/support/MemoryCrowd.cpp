#include "support/MemoryCrowd.h"

#include "support/LoopbackClient.h"
#include "support/SampleUpload.h"
#include "support/ServerProcess.h"
#include "support/TimedPlayer.h"

#include <atomic>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace Support {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t mebibyte = 1 << 20;

// A playable level padded to about that size; a broken one has something after its end.
std::string LevelOf(std::size_t size, char padding, bool isBroken) {
    std::string text = Corvane::Testing::SampleLevel();
    text.resize(size, padding);
    if (isBroken) text.back() = '!';
    return text;
}

std::string UrlEncoded(std::string_view text) {
    std::string encoded;
    for (const char letter : text)
        if (std::isalnum(static_cast<unsigned char>(letter)))
            encoded += letter;
        else if (letter == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    return encoded;
}

std::string Posting(std::string_view headers, std::size_t length) {
    return fmt::format("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Length: {}\r\n\r\n", headers, length);
}

std::string SessionHeaders(const nlohmann::json& session) {
    return fmt::format("SessionID: {}\r\nToken: {}\r\n", session.value("sid", ""), session.value("token", ""));
}

// A session for a device of its own, signed in from that address.
nlohmann::json SignIn(const std::string& url, const std::string& from, const std::string& device) {
    const std::string form = "auth=true&did=" + UrlEncoded(Corvane::Testing::DeviceData(device));
    const std::string reply = AskFrom(url, from, Posting("", form.size()) + form);
    return nlohmann::json::parse(reply.substr(std::min(reply.find("\r\n\r\n"), reply.size())), nullptr, false);
}

// What the crowd has done, counted from all of its threads.
struct Tally {
    std::atomic<std::int64_t> requests = 0, busy = 0, checked = 0;

    void Count(const std::string& reply) {
        ++requests;
        if (reply.starts_with("HTTP/1.1 503 ")) ++busy;
        if (reply.find("The level cannot be played") != std::string::npos) ++checked;
    }
};

// The player on 127.0.0.1, who lists and signs in again by turns.
class Player : public TimedPlayer {
public:
    explicit Player(const std::string& url) : TimedPlayer(url) {
        SignIn(device);
        StartCounting();
    }

    void Play(Clock::time_point until) {
        for (bool lists = true; Clock::now() < until; lists = !lists) {
            lists ? void(Ask({{"P", "list"}}, {})) : SignIn(device);
            (lists ? slowestList : slowestSignIn) = std::max(lists ? slowestList : slowestSignIn, milliseconds.back());
            std::this_thread::sleep_for(10ms);
        }
    }

    double slowestList = 0, slowestSignIn = 0;

private:
    static constexpr const char* device = "did-memory-crowd";
};

// Waits a moment, or less should the run end first.
void Pause(std::chrono::milliseconds wait, Clock::time_point end) {
    std::this_thread::sleep_until(std::min(Clock::now() + wait, end));
}

// Sends nearly all of a body of nearly 4 MiB, then a byte a second, until the server closes the connection.
void SendBigBodies(const std::string& url, const std::string& from, Clock::time_point end, Tally& tally) {
    const std::size_t length = 4 * mebibyte - 4096;
    const std::string block(256 << 10, 'a');
    while (Clock::now() < end) {
        LoopbackClient client(url, from);
        bool isOpen = client.Send(Posting("", length) + "data=");
        for (std::size_t sent = 5; isOpen && sent + block.size() < length && Clock::now() < end; sent += block.size())
            isOpen = client.Send(block) && !client.ClosesWithin(0ms);
        while (isOpen && Clock::now() < end && !client.ClosesWithin(1s)) isOpen = client.Send("a");
        tally.Count(client.Received());
        Pause(1s, end);
    }
}

// Asks for the level and never reads the answer, giving up on the connection only after the server has.
void LeaveAnswersUnread(const std::string& url, const std::string& from, const std::string& request,
                        Clock::time_point end, Tally& tally) {
    while (Clock::now() < end) {
        LoopbackClient client(url, from);
        client.Send(request);
        tally.Count("");
        Pause(10s, end);
    }
}

// Uploads a level that fails its check at the very end, again and again.
void UploadBrokenLevels(const std::string& url, const std::string& from, const std::string& request,
                        Clock::time_point end, Tally& tally) {
    while (Clock::now() < end) {
        LoopbackClient client(url, from);
        client.Send(request);
        client.ClosesWithin(std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()) + 1s);
        tally.Count(client.Received());
        if (!IsAnswered(client.Received())) Pause(100ms, end);
    }
}

std::string From(int address) {
    return fmt::format("127.0.0.{}", 100 + address);
}

// One thread for each connection of the crowd.
std::vector<std::jthread> Start(const std::string& url, MemoryCrowd crowd, const std::string& hash,
                                Clock::time_point end, Tally& tally) {
    std::vector<std::jthread> threads;
    const auto each = [&](int addresses, const auto& connect) {
        for (int address = 0; address < addresses; ++address)
            for (int connection = 0; connection < 32; ++connection) threads.emplace_back(connect, From(address));
    };
    if (crowd == MemoryCrowd::bigBodies)
        each(16, [&](const std::string& from) { SendBigBodies(url, from, end, tally); });
    if (crowd == MemoryCrowd::unreadAnswers) {
        // Each address with a device of its own, whose session outlasts the run: the player's own are replaced as it
        // signs in again.
        const std::string form = "level=" + hash;
        auto requests = std::make_shared<std::map<std::string, std::string>>();
        for (int address = 0; address < 7; ++address) {
            const nlohmann::json session = SignIn(url, From(address), fmt::format("did-reader-{}", address));
            (*requests)[From(address)] = Posting(SessionHeaders(session), form.size()) + form;
        }
        each(7,
             [&, requests](const std::string& from) { LeaveAnswersUnread(url, from, requests->at(from), end, tally); });
    }
    if (crowd == MemoryCrowd::failingChecks) {
        const std::string form = "data=" + UrlEncoded(LevelOf(2 * mebibyte - 1024, ' ', true)) +
                                 "&preview=" + UrlEncoded(Corvane::Testing::SampleJpg()) + "&name=crowd";
        // Shared by the connections of each address, as each of them holds two mebibytes.
        auto requests = std::make_shared<std::map<std::string, std::string>>();
        for (int address = 0; address < 10; ++address) {
            const nlohmann::json session = SignIn(url, From(address), fmt::format("did-crowd-{}", address));
            (*requests)[From(address)] = Posting("P: AddLevelData\r\n" + SessionHeaders(session), form.size()) + form;
        }
        each(10,
             [&, requests](const std::string& from) { UploadBrokenLevels(url, from, requests->at(from), end, tally); });
    }
    return threads;
}

}  // namespace

MemoryCrowdFigures RunMemoryCrowd(const std::string& dataFolder, MemoryCrowd crowd,
                                  std::chrono::milliseconds duration) {
    const ServerProcess server(dataFolder);
    Player player(server.Url());
    const std::string hash =
        crowd == MemoryCrowd::unreadAnswers ? player.Upload(LevelOf(2 * mebibyte - 1024, '\n', false)) : "";
    Tally tally;
    const Clock::time_point end = Clock::now() + duration;
    {
        const std::vector<std::jthread> threads = Start(server.Url(), crowd, hash, end, tally);
        player.Play(end);
    }
    MemoryCrowdFigures figures{.peakBytes = server.PeakBytes(),
                               .answers = std::int64_t(player.milliseconds.size()) - player.failures,
                               .failures = player.failures,
                               .crowdRequests = tally.requests,
                               .crowdBusy = tally.busy,
                               .crowdChecked = tally.checked};
    figures.slowestListMilliseconds = player.slowestList;
    figures.slowestSignInMilliseconds = player.slowestSignIn;
    if (crowd == MemoryCrowd::unreadAnswers && hash.empty()) figures.failures += 1;  // Nothing to download.
    return figures;
}

}  // namespace Support
