/*
 * Wraps the Linux calls for listening, sending and waiting on sockets. Sockets are plain
 * descriptors, and whoever holds one must pass it to Close. A Waiter lets a thread sleep until the
 * watched descriptor can be read, time runs out, or Wake is called.
 */
#include "engine/platform/Sockets.h"

#include <algorithm>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine::Sockets {

// Takes the first address found that can be bound and listened on. The port is read back from the
// socket, so that asking for port 0 returns the one the system chose.
std::optional<Listener> Listen(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return std::nullopt;
    std::optional<Listener> listener;
    for (const addrinfo* address = found; address && !listener; address = address->ai_next) {
        const int bound =
            socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, address->ai_protocol);
        const int yes = 1;
        sockaddr_storage name{};
        socklen_t size = sizeof(name);
        if (bound < 0) continue;
        if (setsockopt(bound, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes)) != 0 ||
            bind(bound, address->ai_addr, address->ai_addrlen) != 0 || listen(bound, SOMAXCONN) != 0 ||
            getsockname(bound, reinterpret_cast<sockaddr*>(&name), &size) != 0) {
            close(bound);
            continue;
        }
        const bool isIpv6 = name.ss_family == AF_INET6;
        listener = {bound,
                    ntohs(isIpv6 ? reinterpret_cast<sockaddr_in6&>(name).sin6_port
                                 : reinterpret_cast<sockaddr_in&>(name).sin_port),
                    isIpv6};
    }
    freeaddrinfo(found);
    return listener;
}

void Close(int socket) {
    close(socket);
}

void SetSendBuffer(int socket, std::size_t bytes) {
    const int size = int(bytes);
    setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
}

// True only if the system took all the bytes. After a partial send the result is false though the
// first bytes are on their way, so sending the same again would repeat them. MSG_NOSIGNAL keeps a
// closed connection from ending the process with SIGPIPE.
bool SendAtOnce(int socket, std::string_view bytes) {
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == ssize_t(bytes.size());
}

// Ends both directions but keeps the descriptor, so its number cannot pass to another file before
// Close.
void ShutDown(int socket) {
    shutdown(socket, SHUT_RDWR);
}

int OpenFileLimit(bool raise) {
    // Far more than a server on one thread can serve, and little enough to count in an int.
    constexpr rlim_t enough = 1 << 16;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
    // Only the soft limit moves, and never past the hard one. A soft limit of 1024 under a hard
    // one of 4096 becomes 4096; under 1048576 it becomes 65536.
    if (raise && limit.rlim_cur < std::min(limit.rlim_max, enough)) {
        limit.rlim_cur = std::min(limit.rlim_max, enough);
        setrlimit(RLIMIT_NOFILE, &limit);
        // Read back, so that a refused change reports the limit still in force.
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    return int(std::min(limit.rlim_cur, enough));
}

std::string AddressText(const sockaddr* address) {
    char text[NI_MAXHOST] = {};
    const socklen_t size = address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    const bool isKnown = address->sa_family == AF_INET || address->sa_family == AF_INET6;
    return isKnown && getnameinfo(address, size, text, sizeof(text), nullptr, 0, NI_NUMERICHOST) == 0 ? text : "";
}

Waiter::Waiter(int watched) : poller(epoll_create1(EPOLL_CLOEXEC)), waker(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    for (const int descriptor : {watched, waker}) {
        epoll_event event{.events = EPOLLIN, .data = {.fd = descriptor}};
        epoll_ctl(poller, EPOLL_CTL_ADD, descriptor, &event);
    }
}

Waiter::~Waiter() {
    close(waker);
    close(poller);
}

void Waiter::Wait(std::optional<std::chrono::milliseconds> atMost) {
    epoll_event events[2];
    // epoll takes a negative time as forever, so a time already past is raised to 0, and only a
    // missing one becomes -1.
    epoll_wait(poller, events, 2, atMost ? int(std::max(atMost->count(), std::int64_t{0})) : -1);
    eventfd_t count = 0;
    // Reading sets the counter back to 0, so several wakes merge into one, and one sent before the
    // wait still ends it. The waker does not block, so this returns at once if nobody called Wake.
    eventfd_read(waker, &count);
}

void Waiter::Wake() {
    eventfd_write(waker, 1);
}

}  // namespace Engine::Sockets
