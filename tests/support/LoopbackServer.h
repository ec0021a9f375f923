#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Support {

// A web server on 127.0.0.1 that answers, or misbehaves, as a test tells it to, and remembers what it was asked.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::multimap<std::string, std::string> headers;
        std::string body;

        // Empty when it was not sent.
        std::string Header(const std::string& name) const;
    };

    struct Reply {
        enum class Manner { Whole, Cut, Silent, Endless };

        int status = 200;
        std::string body{};
        std::string location{};
        Manner manner = Manner::Whole;
    };

    // The handler runs on the server's threads, one call at a time.
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    void SetHandler(Handler handler);
    // Ends with a slash.
    std::string Url() const;
    std::vector<Request> Requests() const;

private:
    struct Inside;
    std::unique_ptr<Inside> inside;
};

}  // namespace Support
