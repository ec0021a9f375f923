#include "support/MemoryCrowd.h"

#include "engine/platform/Sockets.h"
#include "support/CrowdLoop.h"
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

constexpr std::size_t mebibyte = 1 << 20;

// A playable level padded to about that size.
std::string LevelOf(std::size_t size, char padding) {
    std::string text = Corvane::Testing::SampleLevel();
    text.resize(size, padding);
    return text;
}

// A level of about that size that the check reads to its end before refusing it: most of it one long list of numbers,
// each of which the check holds while it reads, and one byte after its end.
std::string DenseBrokenLevelOf(std::size_t size) {
    const std::string level = Corvane::Testing::SampleLevel();
    std::string numbers = "\"pad\":[0";
    while (numbers.size() + level.size() + 3 < size) numbers += ",0";
    return "{" + numbers + "]," + level.substr(1) + "!";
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

// Apart from those of the other crowds, which use 127.0.0.x.
std::string From(int address) {
    return fmt::format("127.0.{}.{}", 1 + address / 200, 10 + address % 200);
}

int ConnectionsOf(MemoryCrowd crowd) {
    return crowd == MemoryCrowd::promisedBodies ? 2 : 32;
}

// The request of each address, from which it is sent, and how its connections go on once it is.
Errand ErrandOf(MemoryCrowd crowd, std::string from, std::shared_ptr<const std::string> request) {
    Errand errand{.from = std::move(from), .request = std::move(request)};
    if (crowd == MemoryCrowd::promisedBodies) errand.trickle = 2s;
    if (crowd == MemoryCrowd::bigBodies) errand.trickle = 1s, errand.pause = 1s;
    // Opened again at once when the server closes them at the request deadline.
    if (crowd == MemoryCrowd::startedForms) errand.trickle = 3s;
    // A reader that never reads cannot tell that the server has given up; it gives up itself after a while.
    if (crowd == MemoryCrowd::unreadAnswers) errand.readsAnswer = false, errand.givingUp = 10s, errand.pause = 0ms;
    return errand;
}

// The same request for every address.
std::shared_ptr<const std::string> RequestOf(MemoryCrowd crowd) {
    if (crowd == MemoryCrowd::promisedBodies) return std::make_shared<const std::string>(Posting("", 4 * mebibyte));
    if (crowd == MemoryCrowd::bigBodies)
        return std::make_shared<const std::string>(Posting("", 4 * mebibyte) +
                                                   "data=" + std::string(4 * mebibyte - 4096 - 5, 'a'));
    const std::string boundary = "crowd-form-boundary";
    return std::make_shared<const std::string>(
        Posting("Content-Type: multipart/form-data; boundary=" + boundary + "\r\n", 2000) + "--" + boundary +
        "\r\nContent-Disposition: form-data; name=\"level\"\r\n\r\n");
}

// Each address with a device of its own, whose session outlasts the run: the player's own are replaced as it signs in
// again. The connections of an address share its request, as each may hold two mebibytes.
std::shared_ptr<const std::string> SignedRequestOf(MemoryCrowd crowd, const std::string& url, const std::string& from,
                                                   const std::string& form, int address) {
    const bool uploads = crowd == MemoryCrowd::failingChecks;
    const nlohmann::json session =
        SignIn(url, from, (uploads ? "did-crowd-" : "did-reader-") + std::to_string(address));
    return std::make_shared<const std::string>(
        Posting((uploads ? "P: AddLevelData\r\n" : "") + SessionHeaders(session), form.size()) + form);
}

std::vector<Errand> ErrandsOf(MemoryCrowd crowd, int addresses, const std::string& url, const std::string& hash) {
    const bool isSigned = crowd == MemoryCrowd::unreadAnswers || crowd == MemoryCrowd::failingChecks;
    const std::string form = crowd == MemoryCrowd::unreadAnswers
                                 ? "level=" + hash
                                 : "data=" + UrlEncoded(DenseBrokenLevelOf(2 * mebibyte - 1024)) +
                                       "&preview=" + UrlEncoded(Corvane::Testing::SampleJpg()) + "&name=crowd";
    const std::shared_ptr<const std::string> shared = isSigned ? nullptr : RequestOf(crowd);
    std::vector<Errand> errands;
    for (int address = 0; address < addresses; ++address) {
        const std::string from = From(address);
        const auto request = isSigned ? SignedRequestOf(crowd, url, from, form, address) : shared;
        for (int connection = 0; connection < ConnectionsOf(crowd); ++connection)
            errands.push_back(ErrandOf(crowd, from, request));
    }
    return errands;
}

}  // namespace

MemoryCrowdFigures RunMemoryCrowd(const std::string& dataFolder, MemoryCrowd crowd, int addresses,
                                  std::chrono::milliseconds duration) {
    // Every connection of the crowd is a file of this process; the server lifts its own limit.
    constexpr int otherFiles = 64;
    const int needed = addresses * ConnectionsOf(crowd) + otherFiles;
    if (const int limit = Engine::Sockets::OpenFileLimit(true); limit < needed)
        throw std::runtime_error(
            fmt::format("The crowd needs {} open files, and this process may open {}", needed, limit));
    const ServerProcess server(dataFolder);
    Player player(server.Url());
    const std::string hash =
        crowd == MemoryCrowd::unreadAnswers ? player.Upload(LevelOf(2 * mebibyte - 1024, '\n')) : "";
    std::vector<Errand> errands = ErrandsOf(crowd, addresses, server.Url(), hash);
    player.StartCounting();
    const Clock::time_point end = Clock::now() + duration;
    CrowdLoop loop(server.Url(), std::move(errands), end);
    player.Play(end);
    const CrowdTally tally = loop.Finish();
    MemoryCrowdFigures figures{.peakBytes = server.PeakBytes(),
                               .answers = std::int64_t(player.milliseconds.size()) - player.failures,
                               .failures = player.failures,
                               .slowestListMilliseconds = player.slowestList,
                               .slowestSignInMilliseconds = player.slowestSignIn,
                               .crowdRequests = tally.requests,
                               .crowdStatuses = tally.statuses,
                               .crowdUnanswered = tally.unanswered,
                               .crowdOpenAtEnd = tally.openAtEnd,
                               .crowdChecked = tally.checked,
                               .crowdUnconnected = tally.unconnected};
    if (crowd == MemoryCrowd::unreadAnswers && hash.empty()) figures.failures += 1;  // Nothing to download.
    return figures;
}

}  // namespace Support
