#pragma once

#include "server/Backend.h"
#include "server/Patience.h"
#include "server/Shares.h"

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
    // Room in the memory that the patience allows, taken by the work before it holds what it makes, in place of what
    // it took before: false, holding nothing more, when that much does not fit now. What the answer takes counts for
    // the address too, and is held until the answer has been taken; what the work alone holds counts against the total
    // only, as few such works run at once, and is given back when it ends.
    std::function<bool(std::size_t bytes)> roomForAnswer = [](std::size_t) { return true; };
    std::function<bool(std::size_t bytes)> roomForWork = [](std::size_t) { return true; };

    // The first header of that name, or empty.
    std::string Header(std::string_view name) const;
    // Of several headers of that name, the last one.
    std::string LastHeader(std::string_view name) const;
};

// Plain HTTP on one thread that waits for no client, each request answered once it has arrived whole, by workers of its
// own. A request over `mostBytes` is refused, one that fails is answered 500, and each answer closes its connection.
// Whatever the connections make the server hold counts against the memory that the patience allows, from the room that
// the library keeps for each connection to the bytes of its request as they arrive, the work on it and its answer; an
// eighth of it is kept for small requests and answers. What would pass it is answered 503, and so is a costly request
// of an address that has as many under way as it may.
class WebServer {
public:
    // The room that the library keeps for each connection, for its request's head and for what it reads and writes at
    // once. The game's heads take a few hundred bytes, a browser's one or two thousand; the library's own default of
    // four times as much, over every connection that the server holds, would by itself take more than half a gigabyte.
    static constexpr std::size_t connectionBytes = 8 << 10;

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
        // What the connections hold counts against it; without one the server keeps its own, of the patience's size.
        Shares* memory = nullptr;
    };

    // Throws when the port cannot be opened.
    WebServer(const Settings& settings, Handler handler);
    ~WebServer();

    int Port() const;
    // The connections that it holds at once, of all addresses together.
    int MostConnections() const;
    // What the connections hold now of the memory that the patience allows.
    std::size_t HeldBytes() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace Corvane::Server
