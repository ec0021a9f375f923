#pragma once

#include "level/LevelCheck.h"
#include "server/Allowance.h"
#include "server/CommunityStore.h"
#include "server/Limits.h"
#include "server/Shares.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Corvane::Server {

// A form's fields by name. Of a field that was sent more than once, the last counts.
using Fields = std::map<std::string, std::string, std::less<>>;

Fields ParseUrlEncoded(std::string_view body);

// One POST to the endpoint.
struct Call {
    std::string page{};
    Fields fields{};
    CommunityStore::Credentials credentials{};
    std::int64_t time = 0;  // Seconds since 1970.
    std::string address{};  // Whom the limits count it against.
    // Memory for what the call makes, taken before it is made, as the web server's requests take it: false when it does
    // not fit now. The room for the answer is held until the answer has been taken, that for the work while it runs.
    std::function<bool(std::size_t bytes)> roomForAnswer = [](std::size_t) { return true; };
    std::function<bool(std::size_t bytes)> roomForWork = [](std::size_t) { return true; };
};

struct Answer {
    int status = 200;
    std::string body{};
    std::string contentType = "application/json";

    // The reply that carries only a code and a message.
    static Answer Plain(int code, std::string_view message);
};

struct BackendSettings {
    Limits limits{};
    // Seconds since 1970, for the sweep of old sessions.
    std::function<std::int64_t()> clock = [] { return std::int64_t(std::time(nullptr)); };
    // Throws LevelRefused for a level that cannot be played.
    std::function<void(std::string_view text)> checkLevel = [](std::string_view text) { LevelCheck::Read(text); };
    // Besides those that are about to be served, listed or drawn, the stored levels are checked one after another from
    // the start, in the background.
    bool checkStoredLevels = true;
    // What the connections hold counts against it, and so does the check of a stored level while it runs; none counts
    // nothing.
    Shares* memory = nullptr;
};

// What the community server says to each request, with the web left out. Any thread may ask, and many at once: the
// store is held only for its own work, so that the check of one large upload keeps nobody else waiting.
class Backend {
public:
    static constexpr std::size_t maxPreviewBytes = std::size_t{1} << 20;

    explicit Backend(const std::filesystem::path& databaseFile, BackendSettings chosen = {});

    // The address at which players reach the server, ending in a slash. Set it before the first request.
    void SetEndpoint(std::string url) { publicUrl = std::move(url); }

    Answer Post(const Call& call);
    Answer Preview(std::string_view hash);
    // What a person sees who opens a level's link in a browser.
    Answer LinkPage(std::string_view hash);

private:
    class Pages;

    void Sweep(const std::stop_token& stop);
    void SweepUntilStopped(const std::stop_token& stop);
    // Checks the stored level if it has not been checked since the start. False when it cannot be played, or is not
    // there; throws a refusal, 503, when the memory has no room for the check now.
    bool CheckStored(std::string_view hash);
    bool CheckStored(const std::vector<CommunityStore::Listing>& levels);
    bool Playable(std::string_view text) const;
    void CheckStoredUntilStopped(const std::stop_token& stop);

    BackendSettings settings;
    std::string publicUrl;
    std::mutex mutex;  // Over the store and the allowances.
    CommunityStore store;
    Allowance newDevices, deviceUploads, addressUploads, votes;
    std::mutex sweepMutex;
    std::condition_variable_any sweepWait;
    std::mutex checkMutex;  // Over the checks of stored levels, which take much memory for a large text.
    std::jthread sweeper;   // The threads last, so that they stop before the rest goes.
    std::jthread checker;
};

}  // namespace Corvane::Server
