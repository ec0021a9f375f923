#pragma once

#include "server/Backend.h"
#include "server/Patience.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Server {

// One request, as it has arrived whole.
struct WebRequest {
    using Headers = std::vector<std::pair<std::string, std::string>>;

    std::string method;
    std::string path;  // Decoded, without the query.
    Headers headers;
    std::string connection;      // The address that the request came from.
    std::string client;          // Whom the limits count it against, which behind the proxy is the proxy's client.
    std::optional<Fields> form;  // Of a POST; none when it cannot be read.

    // The first header of that name, or empty.
    std::string Header(std::string_view name) const;
    // Of several headers of that name, the last one.
    std::string LastHeader(std::string_view name) const;
};

// Plain HTTP on one thread that waits for no client, each request answered once it has arrived whole, by workers of its
// own. A request over `mostBytes` is refused, one that fails is answered 500, and each answer closes its connection.
// What the requests and answers of the connections hold counts against the memory that the patience allows; whatever
// would pass it is answered 503, and so is a costly request of an address that has as many under way as it may.
class WebServer {
public:
    // Runs on a worker; several run at once.
    using Handler = std::function<Answer(WebRequest)>;
    // Whether a request, known by its headers, takes long to answer, as the check of an upload does: such requests
    // run on workers of their own, so that the others never wait behind them.
    using IsCostly = std::function<bool(const WebRequest&)>;

    struct Settings {
        std::string host;
        int port = 0;  // 0 takes any free one.
        Patience patience{};
        bool trustProxy = false;  // Then the proxy's own connections from loopback are not capped.
        std::size_t mostBytes = 0;
        IsCostly isCostly = [](const WebRequest&) { return false; };
    };

    // Throws when the port cannot be opened.
    WebServer(const Settings& settings, Handler handler);
    ~WebServer();

    int Port() const;
    // The connections that it holds at once, of all addresses together.
    int MostConnections() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace Corvane::Server
