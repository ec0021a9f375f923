#pragma once

#include <cstdint>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Support {

// A player on 127.0.0.1 who asks the server one thing at a time, waits for each answer, and keeps how long each took.
class TimedPlayer {
public:
    // `url` is the server's endpoint, with its final slash.
    explicit TimedPlayer(const std::string& url);

    // Signs the device in; its session then goes with every request.
    void SignIn(const std::string& device);
    // The link's hash of a level that it uploads, or empty.
    std::string Upload(const std::string& level);
    // A reply answered 200, timed; anything else counts as a failure.
    std::optional<nlohmann::json> Ask(httplib::Headers page, const httplib::Params& fields);
    // Forgets what was timed so far, such as the setting up.
    void StartCounting();

    std::vector<double> milliseconds;
    std::int64_t failures = 0;

private:
    httplib::Client web;
    httplib::Headers headers;
};

}  // namespace Support
