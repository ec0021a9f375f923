/*
 * Accepts connections on a loopback port and serves each on a thread of its own: ReadRequest
 * parses the bytes, Handle records the request and asks the handler, and Answer writes the reply
 * in the manner it names. One mutex guards the handler and the recorded requests, while the list
 * of clients belongs to the accepting thread until that has been joined. Sockets stay open until
 * the destructor, which ends the threads by shutting their sockets down.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <mutex>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// Plain sockets: a web library would neither show the bytes as they came nor break the rules on request.
namespace Support {
namespace {

using Request = LoopbackServer::Request;
using Reply = LoopbackServer::Reply;

bool ReceiveMore(int socket, std::string& bytes) {
    char block[16384];
    const ssize_t count = recv(socket, block, sizeof(block), 0);
    if (count > 0) bytes.append(block, std::size_t(count));
    return count > 0;
}

bool Send(int socket, std::string_view bytes) {
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
}

// Cuts the text up to the mark out of `text` and drops the mark too. Without a mark it takes
// everything and leaves `text` empty, which is how the last header, with no line end after it, is
// read.
std::string TakeUpTo(std::string& text, std::string_view mark) {
    const std::size_t end = std::min(text.find(mark), text.size());
    const std::string taken = text.substr(0, end);
    text.erase(0, end + mark.size());
    return taken;
}

std::optional<Request> ReadRequest(int socket) {
    Request request;
    // The body serves as the buffer for the whole request at first; once the head is cut off, what
    // remains is the part of the body that came along with it.
    while (request.body.find("\r\n\r\n") == std::string::npos)
        if (!ReceiveMore(socket, request.body)) return std::nullopt;
    std::string head = TakeUpTo(request.body, "\r\n\r\n");
    request.method = TakeUpTo(head, " ");
    request.path = TakeUpTo(head, " ");
    // The first TakeUpTo drops the rest of the request line, such as "HTTP/1.1", before the
    // headers are read.
    for (TakeUpTo(head, "\r\n"); !head.empty();) {
        std::string name = TakeUpTo(head, ": ");
        request.headers.emplace(std::move(name), TakeUpTo(head, "\r\n"));
    }
    // The leading zero turns a header that was not sent into "0", and "12" into "012", which stoul
    // still reads as 12.
    while (request.body.size() < std::stoul("0" + request.Header("Content-Length")))
        if (!ReceiveMore(socket, request.body)) return std::nullopt;
    return request;
}

void Answer(int socket, const Reply& reply) {
    using enum Reply::Manner;
    if (reply.manner == Silent) {
        // Holds the connection without a word until the client closes it or the destructor shuts
        // it down.
        for (std::string ignored; ReceiveMore(socket, ignored);) {
        }
        return;
    }
    std::string head = fmt::format("HTTP/1.1 {} Whatever\r\nConnection: close\r\n", reply.status);
    if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
    // Cut promises one byte more than it sends, so a body of 5 bytes is declared as 6 and the
    // client sees the connection end early. Endless declares no length and sends filler until a
    // send fails.
    if (reply.manner != Endless)
        head += fmt::format("Content-Length: {}\r\n", reply.body.size() + (reply.manner == Cut));
    Send(socket, head + "\r\n" + reply.body);
    for (const std::string filler(1 << 16, ' '); reply.manner == Endless && Send(socket, filler);) {
    }
}

}  // namespace

std::string Request::Header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
}

struct LoopbackServer::Inside {
    void Accept() {
        for (int client; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            clients.emplace_back(client, std::thread(&Inside::Serve, this, client));
    }

    void Serve(int client) {
        if (const std::optional<Request> request = ReadRequest(client)) Answer(client, Handle(*request));
        // Only shut down, not closed: the descriptor is still listed in clients, and once closed
        // its number could go to a newer connection, which the destructor would then hit twice.
        shutdown(client, SHUT_RDWR);
    }

    Reply Handle(const Request& request) {
        // Held while the handler runs, so a handler must not call SetHandler or Requests on its
        // own server: it would wait for itself.
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        return handler(request);
    }

    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;
    std::thread acceptor;
    std::vector<std::pair<int, std::thread>> clients;
    std::mutex mutex;
    Handler handler;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Handler handler) : inside(std::make_unique<Inside>()) {
    inside->handler = std::move(handler);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    // The system picks the port, and getsockname writes it back into the same address.
    if (bind(inside->listener, name, size) || listen(inside->listener, SOMAXCONN) ||
        getsockname(inside->listener, name, &size))
        throw std::runtime_error("Cannot listen on loopback");
    inside->port = ntohs(address.sin_port);
    inside->acceptor = std::thread(&Inside::Accept, inside.get());
}

LoopbackServer::~LoopbackServer() {
    shutdown(inside->listener, SHUT_RDWR);
    // Joined before the loop below, because Accept adds to clients until it returns.
    inside->acceptor.join();
    close(inside->listener);
    for (auto& [client, thread] : inside->clients) {
        shutdown(client, SHUT_RDWR);
        thread.join();
        close(client);
    }
}

void LoopbackServer::SetHandler(Handler handler) {
    const std::scoped_lock lock(inside->mutex);
    inside->handler = std::move(handler);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/", inside->port);
}

std::vector<Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(inside->mutex);
    return inside->requests;
}

}  // namespace Support
