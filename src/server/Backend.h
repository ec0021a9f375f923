#pragma once

#include "server/CommunityStore.h"

#include <mutex>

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
};

struct Answer {
    int status = 200;
    std::string body{};
    std::string contentType = "application/json";

    // The reply that carries only a code and a message.
    static Answer Plain(int code, std::string_view message);
};

// What the community server says to each request, with the web left out. Any thread may ask.
class Backend {
public:
    static constexpr std::size_t maxPreviewBytes = std::size_t{1} << 20;

    explicit Backend(const std::filesystem::path& databaseFile) : store(databaseFile) {}

    // The address at which players reach the server, ending in a slash. Set it before the first request.
    void SetEndpoint(std::string url) { publicUrl = std::move(url); }

    Answer Post(const Call& call);
    Answer Preview(std::string_view hash);
    // What a person sees who opens a level's link in a browser.
    Answer LinkPage(std::string_view hash);

private:
    std::mutex mutex;
    CommunityStore store;
    std::string publicUrl;
};

}  // namespace Corvane::Server
