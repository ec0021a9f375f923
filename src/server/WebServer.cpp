#include "server/WebServer.h"

#include "engine/platform/Sockets.h"
#include "engine/platform/System.h"
#include "server/ClientAddress.h"
#include "server/RequestHead.h"
#include "server/Shares.h"
#include "server/WebForm.h"
#include "server/WorkerPool.h"

#include <atomic>
#include <fmt/core.h>
#include <limits>
#include <list>
#include <microhttpd.h>
#include <ranges>

namespace Corvane::Server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The database takes one at a time, but downloads are made ready side by side.
unsigned Workers() {
    return std::clamp(std::thread::hardware_concurrency(), 4u, 16u);
}

// The checks of uploads take a core each for a while, and the memory of a level read whole; a few of them at once
// leave the rest of the machine to everything else.
unsigned CheckWorkers() {
    return std::clamp(std::thread::hardware_concurrency() / 4, 2u, 4u);
}

// As many connections as the process may open files, less those of the database, the log and the loop. The library's
// own default of about a thousand is filled by a few dozen addresses that each keep to their share.
unsigned ConnectionsToHold() {
    constexpr int otherFiles = 64;
    return unsigned(std::max(Engine::Sockets::OpenFileLimit() - otherFiles, otherFiles));
}

// A request or an answer of at most this much is small: the game's lists, sign-ins and votes and a download's request
// take a few kilobytes each, and a list's answer about fifteen.
constexpr std::size_t smallBytes = 32 << 10;

// A block of memory at least this large is the system's own, from its taking to its giving back.
constexpr std::size_t largeBlock = 256 << 10;

// What the server holds of a request's head as its own copy of it.
std::size_t HeadBytes(const WebRequest& request) {
    std::size_t sum = request.method.size() + request.path.size();
    for (const auto& [name, value] : request.headers) sum += name.size() + value.size();
    return sum;
}

Answer Busy() {
    return Answer::Plain(503, "The server is busy; try again shortly");
}

Answer TooLarge() {
    return Answer::Plain(413, "The request is too large");
}

}  // namespace

std::string WebRequest::Header(std::string_view name) const {
    const auto found = std::ranges::find_if(headers, [&](const auto& header) { return IsNamed(header.first, name); });
    return found == headers.end() ? "" : found->second;
}

std::string WebRequest::LastHeader(std::string_view name) const {
    const auto found = std::ranges::find_if(std::views::reverse(headers),
                                            [&](const auto& header) { return IsNamed(header.first, name); });
    return found == std::views::reverse(headers).end() ? "" : found->second;
}

// Everything but the workers runs on its one thread, from the library's callbacks.
class WebServer::Loop {
public:
    Loop(const Settings& chosen, Handler answer)
        : settings(chosen), handler(std::move(answer)),
          bytes(settings.memory ? *settings.memory
                                : ownMemory.emplace(settings.patience.heldBytes, settings.patience.heldBytesPerAddress,
                                                    settings.patience.KeptForSmall())),
          checks(std::numeric_limits<std::size_t>::max(), std::size_t(settings.patience.checksPerAddress)),
          // The library holds all connections together to as many as the process may open files.
          connections(std::numeric_limits<std::size_t>::max(), std::size_t(settings.patience.connectionsPerAddress)),
          workers(std::in_place, Workers()), checkers(std::in_place, CheckWorkers()) {
        // Requests and answers of megabytes come and go with their connections on several threads. Once such a block
        // has been given back, the allocator would keep the next ones among its own pages, and keep those pages when
        // they are freed: the process would hold far more than what is counted. So they always go back at once.
        Engine::System::ReturnBlocksFrom(largeBlock);
        const std::optional<Engine::Sockets::Listener> listening =
            Engine::Sockets::Listen(settings.host, settings.port);
        if (!listening)
            throw std::runtime_error(fmt::format("Cannot listen on {} port {}", settings.host, settings.port));
        port = listening->port;
        // The connections take this from the socket that they come from. The system's own buffer would grow to take a
        // whole answer of megabytes from a client that reads none of it, so that the server would let go of the
        // answer, and of its memory, and make the next.
        Engine::Sockets::SetSendBuffer(listening->socket, largeBlock);
        // The library's log comes first, so that none of it goes to the standard error.
        daemon = MHD_start_daemon(
            MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG | (listening->isIpv6 ? MHD_USE_IPv6 : 0), 0,
            &Admit, this, &Handle, this, MHD_OPTION_EXTERNAL_LOGGER, &Logged, this, MHD_OPTION_LISTEN_SOCKET,
            listening->socket, MHD_OPTION_CONNECTION_TIMEOUT, unsigned(settings.patience.idleClose.count()),
            MHD_OPTION_CONNECTION_LIMIT, unsigned(mostConnections), MHD_OPTION_CONNECTION_MEMORY_LIMIT, connectionBytes,
            MHD_OPTION_NOTIFY_CONNECTION, &Notice, this, MHD_OPTION_NOTIFY_COMPLETED, &Completed, this, MHD_OPTION_END);
        if (!daemon) {
            Engine::Sockets::Close(listening->socket);
            throw std::runtime_error("Cannot start the web server");
        }
        waiter.emplace(MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd);
        thread = std::thread([this] {
            loopThread = std::this_thread::get_id();
            Run();
        });
    }

    ~Loop() {
        isEnding = true;
        waiter->Wake();
        thread.join();
        // The workers end what they have begun, so that no connection is left waiting for them.
        workers.reset();
        checkers.reset();
        MHD_stop_daemon(daemon);
    }

    int port = 0;
    const int mostConnections = int(ConnectionsToHold());

    std::size_t HeldBytes() const { return bytes.Held(); }

private:
    struct Exchange {
        WebRequest request;
        std::optional<WebForm> form;
        bool isMultipart = false;
        std::size_t beforeBody = 0;  // What the request holds before its first byte: its head, and its form's reader.
        std::size_t received = 0;
        bool isCostly = false;
        Shares::Hold requestBytes;  // What its request holds as it arrives, until its worker has answered it.
        Shares::Hold answerBytes;   // The room that its worker takes for the answer, then the answer until it is taken.
        Shares::Hold workBytes;     // What its work holds beside the request and the answer, while it runs.
        Shares::Hold costly;        // Its place among the costly requests of its address, until it is answered.
        std::optional<Answer> answer;  // From a worker, and then what is sent.
        bool isAnswered = false;
    };

    // A connection, from its opening to its close.
    struct Held {
        int socket = -1;
        std::string address;
        std::optional<std::string> counted;  // The address that the cap counts it for; none for the proxy.
        Shares::Hold place;                  // Its place among the connections of that address.
        Shares::Hold head;                   // The room that the library keeps for it, from its opening.
        Clock::time_point deadline;
        std::optional<std::list<MHD_Connection*>::iterator> arriving;  // Until its request has arrived whole.
        std::unique_ptr<Exchange> exchange;
        bool isSeen = false;  // Once its head is the server's to answer rather than the library's.
    };

    static MHD_Result Admit(void* self, const sockaddr* address, socklen_t) {
        return static_cast<Loop*>(self)->Admits(address) ? MHD_YES : MHD_NO;
    }

    static void Notice(void* self, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
        if (code == MHD_CONNECTION_NOTIFY_STARTED)
            static_cast<Loop*>(self)->Opened(connection);
        else
            static_cast<Loop*>(self)->Closed(connection);
    }

    static void Completed(void* self, MHD_Connection* connection, void**, MHD_RequestTerminationCode) {
        auto& held = static_cast<Loop*>(self)->held;
        if (const auto found = held.find(connection); found != held.end()) found->second.exchange.reset();
    }

    static MHD_Result Handle(void* self, MHD_Connection* connection, const char* path, const char* method, const char*,
                             const char* bytes, std::size_t* count, void** exchange) {
        return static_cast<Loop*>(self)->Handles(connection, path, method, {bytes, *count}, *exchange, *count);
    }

    // This version of the library answers a length that is no number itself, before it calls for the request, and
    // sends its answer's head twice, the first one's length covering the second: a proxy in front would take the
    // second for a body. It says so in its log, before it answers, and the newest connection whose head it has read
    // without calling for it is that one, which is answered here, once, and shut before the library can send anything.
    static void Logged(void* self, const char* message, va_list) {
        const std::string_view said = message;
        if (said.starts_with("Failed to parse `Content-Length'") ||
            said.starts_with("Too large value of 'Content-Length'"))
            static_cast<Loop*>(self)->RefusedByLibrary();
    }

    void RefusedByLibrary() {
        // The workers' calls into the library may log too, but the connections belong to this thread.
        if (std::this_thread::get_id() != loopThread) return;
        for (MHD_Connection* connection : std::views::reverse(arriving)) {
            Held& client = held.at(connection);
            if (client.isSeen || !IsHeadRead(connection)) continue;
            client.isSeen = true;
            const Answer answer =
                Refusal(RequestHead::Of(connection)).value_or(Answer::Plain(400, "The request's head is malformed"));
            Engine::Sockets::SendAtOnce(client.socket, Written(answer));
            Engine::Sockets::ShutDown(client.socket);
            Arrived(client);
            return;
        }
    }

    std::optional<std::string> CountedAs(const sockaddr* address) const {
        const std::string text = Engine::Sockets::AddressText(address);
        if (IsTrustedProxy(text, settings.trustProxy)) return std::nullopt;
        return ClientAddress(text, "", false);
    }

    // A connection that the memory cannot hold any more is refused as one over its address's share is.
    bool Admits(const sockaddr* address) const {
        const std::optional<std::string> counted = CountedAs(address);
        return (!counted || connections.Fits(*counted, 1)) &&
               bytes.Fits(std::nullopt, WebServer::connectionBytes, true);
    }

    void Opened(MHD_Connection* connection) {
        Held& opened = held[connection];
        const sockaddr* address = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
        opened.socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
        opened.address = Engine::Sockets::AddressText(address);
        opened.counted = CountedAs(address);
        if (opened.counted) {
            opened.place = connections.Open(*opened.counted);
            opened.place.Resize(1);
        }
        opened.deadline = Clock::now() + settings.patience.requestDeadline;
        opened.arriving = arriving.insert(arriving.end(), connection);
        // Each connection holds so much of the library's memory whatever it sends, so that it counts from the start,
        // and the memory bounds the connections as well as the files do. Its address's count of connections bounds
        // what one address holds of it.
        opened.head = bytes.OpenShared();
        if (!opened.head.Resize(WebServer::connectionBytes, true)) Engine::Sockets::ShutDown(opened.socket);
    }

    void Closed(MHD_Connection* connection) {
        const auto found = held.find(connection);
        if (found == held.end()) return;
        ++closings;
        Arrived(found->second);
        held.erase(found);
    }

    void Arrived(Held& connection) {
        if (connection.arriving) arriving.erase(*std::exchange(connection.arriving, std::nullopt));
    }

    MHD_Result Handles(MHD_Connection* connection, const char* path, const char* method, std::string_view bytes,
                       void*& context, std::size_t& count) {
        Held& client = held.at(connection);
        if (!context) {
            client.exchange = std::make_unique<Exchange>();
            context = client.exchange.get();
            return Begin(connection, client, path, method);
        }
        Exchange& exchange = *client.exchange;
        // The library cannot answer before the request has arrived whole, so the rest of one that is too large is
        // only counted; the deadline holds it to its time.
        if (count > 0) {
            exchange.received += std::exchange(count, 0);
            return Keep(exchange, bytes) ? MHD_YES : MHD_NO;
        }
        if (exchange.isAnswered) return MHD_YES;
        if (exchange.answer) return Reply(connection, client, Taken(exchange));
        if (exchange.received > settings.mostBytes) return Reply(connection, client, TooLarge());
        Arrived(client);
        if (exchange.form) exchange.request.form = exchange.form->Finish();
        exchange.form.reset();
        exchange.request.roomForAnswer = [&exchange](std::size_t room) {
            return exchange.answerBytes.Resize(room, room <= smallBytes);
        };
        exchange.request.roomForWork = [&exchange](std::size_t room) { return exchange.workBytes.Resize(room); };
        MHD_suspend_connection(connection);
        (exchange.isCostly ? checkers : workers)->Add(exchange.request.client, [this, connection, &exchange] {
            exchange.answer = Answered(std::move(exchange.request));
            MHD_resume_connection(connection);
            // Without a thread of its own the library does not wake for it.
            waiter->Wake();
        });
        return MHD_YES;
    }

    // A form that grows past the largest request is only counted from then on, to be answered 413 once it has arrived.
    // One that grows past the memory that it may hold is closed at once: the library can answer only a request that has
    // arrived whole, and the rest of it is not worth the connection and the wait. False closes the connection.
    bool Keep(Exchange& exchange, std::string_view arrived) {
        if (!exchange.form) return true;
        if (exchange.received > settings.mostBytes) {
            exchange.form.reset();
            exchange.requestBytes.Resize(0);
            return true;
        }
        if (!TakeForRequest(exchange, exchange.beforeBody + exchange.received)) return false;
        exchange.form->Receive(arrived);
        return true;
    }

    // The game sends its small requests URL-encoded; only its uploads are multipart.
    static bool TakeForRequest(Exchange& exchange, std::size_t wanted) {
        return exchange.requestBytes.Resize(wanted, !exchange.isMultipart && wanted <= smallBytes);
    }

    // The request and its work are gone with its worker, and the answer takes the room that the worker took for it,
    // or a short refusal when it would pass what the address or the server may hold.
    Answer Taken(Exchange& exchange) {
        exchange.costly = {};
        Answer answer = std::move(*exchange.answer);
        exchange.answer.reset();
        exchange.requestBytes.Resize(0);
        exchange.workBytes.Resize(0);
        if (!exchange.answerBytes.Resize(answer.body.size(), answer.body.size() <= smallBytes)) {
            exchange.answerBytes.Resize(0);
            return Busy();
        }
        return answer;
    }

    MHD_Result Begin(MHD_Connection* connection, Held& client, const char* path, const char* method) {
        Exchange& exchange = *client.exchange;
        WebRequest& request = exchange.request;
        request.method = method;
        request.path = path;
        request.connection = client.address;
        client.isSeen = true;
        RequestHead head = RequestHead::Of(connection);
        std::optional<Answer> refused = Refusal(head);
        request.headers = std::move(head.headers);
        // The proxy adds its entry at the end, so that of several headers only the last one counts.
        request.client = ClientAddress(client.address, request.LastHeader("X-Forwarded-For"), settings.trustProxy);
        if (refused) return Reply(connection, client, std::move(*refused));
        const std::size_t length = std::strtoull(request.Header(MHD_HTTP_HEADER_CONTENT_LENGTH).c_str(), nullptr, 10);
        if (length > settings.mostBytes) return Reply(connection, client, TooLarge());
        exchange.isCostly = settings.isCostly(request);
        exchange.costly = checks.Open(request.client);
        if (exchange.isCostly && !exchange.costly.Resize(1)) return Reply(connection, client, Busy());
        const bool isPost = request.method == MHD_HTTP_METHOD_POST;
        exchange.isMultipart =
            isPost && request.Header(MHD_HTTP_HEADER_CONTENT_TYPE).starts_with("multipart/form-data");
        exchange.beforeBody = HeadBytes(request) + (exchange.isMultipart ? WebForm::partBuffer : 0);
        exchange.requestBytes = bytes.Open(request.client);
        exchange.answerBytes = bytes.Open(request.client);
        exchange.workBytes = bytes.OpenShared();
        if (!TakeForRequest(exchange, exchange.beforeBody)) return Reply(connection, client, Busy());
        if (!isPost) return MHD_YES;
        // A declared length is taken only as its bytes arrive, so that a crowd which promises much and sends little
        // holds only what it sends. One that could not be held now is refused at once, before its body.
        const std::size_t whole = exchange.beforeBody + length;
        if (!bytes.Fits(request.client, whole - exchange.requestBytes.Held(),
                        !exchange.isMultipart && whole <= smallBytes))
            return Reply(connection, client, Busy());
        exchange.form.emplace(connection, exchange.isMultipart, length);
        return MHD_YES;
    }

    Answer Answered(WebRequest request) const {
        try {
            return handler(std::move(request));
        } catch (const std::exception& cause) {
            // The game's log belongs to the main thread.
            fmt::print(stderr, "error: the community server failed a request: {}\n", cause.what());
        } catch (...) {
            fmt::print(stderr, "error: the community server failed a request\n");
        }
        return Answer::Plain(500, "The server could not do that");
    }

    // The answer stays with the exchange, which the library lets go only once it has sent it or given up, so that
    // what is held is held once.
    MHD_Result Reply(MHD_Connection* connection, Held& client, Answer reply) {
        Arrived(client);
        client.exchange->isAnswered = true;
        const Answer& answer = client.exchange->answer.emplace(std::move(reply));
        MHD_Response* response = MHD_create_response_from_buffer(
            answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_PERSISTENT);
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.contentType.c_str());
        MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
        if (answer.status == 503) MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER, retryAfter);
        const MHD_Result queued = MHD_queue_response(connection, unsigned(answer.status), response);
        MHD_destroy_response(response);
        return queued;
    }

    void Run() {
        while (!isEnding) {
            waiter->Wait(Timeout());
            RunLibrary();
            CutOffLate();
        }
    }

    // A library that is full stops listening, and listens again only when it runs once more after a connection has
    // closed. Should the run that closed its last connection be the last for a while, nothing would wake it again, and
    // every newcomer would wait for ever; so it runs once more after each run in which connections closed.
    void RunLibrary() {
        for (std::size_t before = closings + 1; closings != before;) {
            before = closings;
            MHD_run(daemon);
        }
    }

    // Until the library has something to do, or the oldest request that is still arriving is late.
    std::optional<milliseconds> Timeout() const {
        MHD_UNSIGNED_LONG_LONG library = 0;
        std::optional<milliseconds> wait;
        if (MHD_get_timeout(daemon, &library) == MHD_YES) wait = milliseconds(std::min(library, 60'000ULL));
        if (!arriving.empty()) {
            const auto left = std::chrono::ceil<milliseconds>(held.at(arriving.front()).deadline - Clock::now());
            wait = std::min(wait.value_or(left), left);
        }
        return wait;
    }

    // A client that sends a byte now and then never falls idle, so it is cut off when its request is late. The library
    // closes the connection once it finds the socket shut.
    void CutOffLate() {
        for (const Clock::time_point now = Clock::now(); !arriving.empty();) {
            Held& late = held.at(arriving.front());
            if (late.deadline > now) return;
            Engine::Sockets::ShutDown(late.socket);
            Arrived(late);
        }
    }

    static constexpr const char* retryAfter = "5";  // Seconds; by then most answers of a crowd have been taken.

    Settings settings;
    Handler handler;
    std::optional<Shares> ownMemory;  // When the settings give none.
    Shares& bytes;
    Shares checks, connections;  // Before the connections, which hold of them.
    std::map<MHD_Connection*, Held> held;
    std::list<MHD_Connection*> arriving;  // In the order of their deadlines.
    std::size_t closings = 0;
    std::optional<WorkerPool> workers, checkers;
    MHD_Daemon* daemon = nullptr;
    std::optional<Engine::Sockets::Waiter> waiter;
    std::atomic<bool> isEnding = false;
    std::atomic<std::thread::id> loopThread;  // The loop's, set as it starts: only there is the library's log heeded.
    std::thread thread;
};

WebServer::WebServer(const Settings& settings, Handler handler)
    : loop(std::make_unique<Loop>(settings, std::move(handler))) {}

WebServer::~WebServer() = default;

int WebServer::Port() const {
    return loop->port;
}

int WebServer::MostConnections() const {
    return loop->mostConnections;
}

std::size_t WebServer::HeldBytes() const {
    return loop->HeldBytes();
}

}  // namespace Corvane::Server
