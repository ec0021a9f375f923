/*
 * Opens one TCP connection from a chosen local address and drives it with blocking sends and timed
 * polls. The constructor yields a connected socket or throws, and the destructor closes it.
 * ClosesWithin does the reading: it fills received and sets isClosed, after which Send refuses.
 */
#include "support/LoopbackClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace Support {
namespace {

sockaddr_in Address(const std::string& text, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {}};
    if (inet_pton(AF_INET, text.c_str(), &address.sin_addr) != 1) throw std::runtime_error("Not an address: " + text);
    return address;
}

}  // namespace

LoopbackClient::LoopbackClient(const std::string& url, const std::string& from)
    : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in source = Address(from, 0);
    const sockaddr_in server = Address("127.0.0.1", std::stoi(url.substr(url.rfind(':') + 1)));
    if (bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof(source)) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof(server)) != 0) {
        // The destructor does not run after a throwing constructor, so the socket is closed here.
        close(socket);
        throw std::runtime_error("Cannot connect from " + from);
    }
}

LoopbackClient::~LoopbackClient() {
    close(socket);
}

bool LoopbackClient::Send(std::string_view bytes) {
    // MSG_NOSIGNAL makes a write to a closed connection fail instead of raising SIGPIPE, which
    // would end the process.
    return !isClosed && send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
}

bool LoopbackClient::SendsWithin(std::chrono::milliseconds wait) const {
    pollfd readable{.fd = socket, .events = POLLIN, .revents = 0};
    return poll(&readable, 1, int(wait.count())) > 0;
}

bool LoopbackClient::ClosesWithin(std::chrono::milliseconds wait) {
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    while (!isClosed) {
        // Rounds up, so that a remaining 0.4 ms waits 1 ms instead of not at all. The max below
        // matters once the deadline has passed, as poll takes a negative timeout as no limit.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        pollfd readable{.fd = socket, .events = POLLIN, .revents = 0};
        if (poll(&readable, 1, int(std::max(left.count(), std::int64_t{0}))) <= 0) return false;
        char block[16384];
        const ssize_t count = recv(socket, block, sizeof(block), 0);
        if (count > 0)
            received.append(block, std::size_t(count));
        else
            isClosed = true;
    }
    return true;
}

std::string AskFrom(const std::string& url, const std::string& from, std::string_view request) {
    LoopbackClient client(url, from);
    client.Send(request);
    client.ClosesWithin(std::chrono::seconds(30));
    return client.Received();
}

bool IsAnswered(const std::string& reply) {
    return reply.starts_with("HTTP/1.1 200 ");
}

}  // namespace Support
