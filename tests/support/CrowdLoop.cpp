#include "support/CrowdLoop.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <netinet/in.h>
#include <span>
#include <stdexcept>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Support {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Enough of an answer for its status and its message.
constexpr std::size_t keptBytes = 4096;
// So many connections do not all knock at once, which the server's queue of new connections could not take.
constexpr auto openingSpacing = 100us;
constexpr auto openingSpread = 2s;
constexpr std::size_t pollerCount = 4;

sockaddr_in Address(const std::string& text, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {}};
    if (inet_pton(AF_INET, text.c_str(), &address.sin_addr) != 1) throw std::runtime_error("Not an address: " + text);
    return address;
}

bool IsWaiting() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

// One connection as the crowd holds it, closed between its openings.
struct Connection {
    const Errand* errand = nullptr;
    sockaddr_in from{};
    int socket = -1;
    std::uint32_t watched = 0;  // What the poller waits for on it.
    bool isConnecting = false;
    std::size_t sent = 0;
    std::string received;
    Clock::time_point due;       // Of its next byte, of giving up, or of opening again.
    Clock::time_point givingUp;  // Of this opening.
};

}  // namespace

class CrowdLoop::Poller {
public:
    Poller(const sockaddr_in& to, std::span<const Errand> errands, std::size_t first, Clock::time_point start)
        : server(to), poller(epoll_create1(EPOLL_CLOEXEC)) {
        for (const Errand& errand : errands) {
            Connection& connection = connections.emplace_back();
            connection.errand = &errand;
            connection.from = Address(errand.from, 0);
            connection.due = start + std::min<Clock::duration>(openingSpacing * first++, openingSpread);
        }
    }
    Poller(const Poller&) = delete;
    Poller& operator=(const Poller&) = delete;
    ~Poller() { close(poller); }

    void Run(Clock::time_point end) {
        std::vector<epoll_event> events(1024);
        for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
            const int count = epoll_wait(poller, events.data(), int(events.size()), 10);
            for (const epoll_event& event : std::span(events.data(), std::size_t(std::max(count, 0))))
                Handle(connections[event.data.u64], event.events);
            now = Clock::now();
            for (Connection& connection : connections)
                if (connection.due <= now) Wake(connection, now);
        }
        for (Connection& connection : connections)
            if (connection.socket >= 0) Close(connection, true);
    }

    CrowdTally tally;

private:
    void Open(Connection& connection, Clock::time_point now) {
        const Errand& errand = *connection.errand;
        connection.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // The port is chosen on connecting, so that each address has all ports to itself.
        const int late = 1;
        if (connection.socket >= 0)
            setsockopt(connection.socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof(late));
        if (connection.socket < 0 ||
            bind(connection.socket, reinterpret_cast<const sockaddr*>(&connection.from), sizeof(connection.from)) !=
                0 ||
            (connect(connection.socket, reinterpret_cast<const sockaddr*>(&server), sizeof(server)) != 0 &&
             errno != EINPROGRESS)) {
            Unconnected(connection, now);
            return;
        }
        connection.isConnecting = true;
        connection.givingUp = connection.due = now + errand.givingUp;
        Watch(connection, EPOLLIN | EPOLLOUT | EPOLLRDHUP);
    }

    void Unconnected(Connection& connection, Clock::time_point now) {
        ++tally.unconnected;
        if (connection.socket >= 0) close(std::exchange(connection.socket, -1));
        connection.due = now + std::max(connection.errand->pause, std::chrono::milliseconds(100));
    }

    void Handle(Connection& connection, std::uint32_t happened) {
        if (connection.socket < 0) return;
        if (connection.isConnecting) {
            int error = 0;
            socklen_t size = sizeof(error);
            getsockopt(connection.socket, SOL_SOCKET, SO_ERROR, &error, &size);
            if (error != 0) return Unconnected(connection, Clock::now());
            if ((happened & EPOLLOUT) == 0) return;
            connection.isConnecting = false;
            ++tally.requests;
        }
        if ((happened & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0 && !Receive(connection)) return;
        if ((happened & EPOLLOUT) != 0) Send(connection);
    }

    // False once the connection has closed.
    bool Receive(Connection& connection) {
        if (!connection.errand->readsAnswer) {
            char start[64];
            const ssize_t count = recv(connection.socket, start, sizeof(start), MSG_PEEK);
            if (count > 0) connection.received.assign(start, std::size_t(count));
            // Then the connection is left to itself until the crowd gives up on it.
            if (count >= 0 || !IsWaiting()) Watch(connection, connection.watched & EPOLLOUT);
            return true;
        }
        for (;;) {
            char block[16384];
            const ssize_t count = recv(connection.socket, block, sizeof(block), 0);
            if (count < 0 && IsWaiting()) return true;
            if (count <= 0) {
                Close(connection, false);
                return false;
            }
            connection.received.append(block, std::min(std::size_t(count), keptBytes - connection.received.size()));
        }
    }

    void Send(Connection& connection) {
        const std::string& request = *connection.errand->request;
        while (connection.sent < request.size()) {
            const ssize_t count = send(connection.socket, request.data() + connection.sent,
                                       request.size() - connection.sent, MSG_NOSIGNAL);
            if (count < 0 && IsWaiting()) return Watch(connection, connection.watched | EPOLLOUT);
            if (count < 0) return Refused(connection);
            connection.sent += std::size_t(count);
        }
        Watch(connection, connection.watched & ~std::uint32_t(EPOLLOUT));
        if (connection.errand->trickle > 0ms) connection.due = Clock::now() + connection.errand->trickle;
        connection.due = std::min(connection.due, connection.givingUp);
    }

    // The server has closed the connection before all of the request came, often with its answer already sent, which
    // is still there to read.
    void Refused(Connection& connection) {
        if (connection.errand->readsAnswer && !Receive(connection)) return;
        Close(connection, false);
    }

    // A byte more, giving up, or opening again.
    void Wake(Connection& connection, Clock::time_point now) {
        if (connection.socket < 0) return Open(connection, now);
        if (now >= connection.givingUp) return Close(connection, false);
        if (send(connection.socket, "a", 1, MSG_NOSIGNAL) < 0 && !IsWaiting()) return Refused(connection);
        connection.due = std::min(now + connection.errand->trickle, connection.givingUp);
    }

    void Watch(Connection& connection, std::uint32_t wanted) {
        if (wanted == connection.watched) return;
        epoll_event event{.events = wanted, .data = {.u64 = std::uint64_t(&connection - connections.data())}};
        const int change = wanted == 0 ? EPOLL_CTL_DEL : connection.watched == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD;
        epoll_ctl(poller, change, connection.socket, &event);
        connection.watched = wanted;
    }

    void Close(Connection& connection, bool isEnd) {
        const std::string& reply = connection.received;
        if (connection.isConnecting) {
            ++tally.unconnected;
        } else if (reply.starts_with("HTTP/1.") && reply.size() >= 12) {
            ++tally.statuses[std::atoi(reply.c_str() + 9)];
            if (reply.find("The level cannot be played") != std::string::npos) ++tally.checked;
        } else {
            ++(isEnd ? tally.openAtEnd : tally.unanswered);
        }
        close(std::exchange(connection.socket, -1));
        connection.isConnecting = false;
        connection.watched = 0;
        connection.sent = 0;
        connection.received.clear();
        connection.due = Clock::now() + connection.errand->pause;
    }

    sockaddr_in server;
    int poller;
    std::vector<Connection> connections;
};

CrowdLoop::CrowdLoop(const std::string& url, std::vector<Errand> all, Clock::time_point end) : errands(std::move(all)) {
    const sockaddr_in server = Address("127.0.0.1", std::stoi(url.substr(url.rfind(':') + 1)));
    const Clock::time_point start = Clock::now();
    const std::size_t each = (errands.size() + pollerCount - 1) / pollerCount;
    for (std::size_t first = 0; first < errands.size(); first += each) {
        const std::span<const Errand> share(errands.data() + first, std::min(each, errands.size() - first));
        pollers.push_back(std::make_unique<Poller>(server, share, first, start));
    }
    for (const std::unique_ptr<Poller>& poller : pollers)
        threads.emplace_back([&poller = *poller, end] { poller.Run(end); });
}

CrowdLoop::~CrowdLoop() = default;

CrowdTally CrowdLoop::Finish() {
    threads.clear();
    CrowdTally sum;
    for (const std::unique_ptr<Poller>& poller : pollers) {
        const CrowdTally& part = poller->tally;
        sum.requests += part.requests;
        for (const auto& [status, count] : part.statuses) sum.statuses[status] += count;
        sum.unanswered += part.unanswered;
        sum.openAtEnd += part.openAtEnd;
        sum.checked += part.checked;
        sum.unconnected += part.unconnected;
    }
    return sum;
}

}  // namespace Support
