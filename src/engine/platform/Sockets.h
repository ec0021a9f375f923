#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct sockaddr;

// What a server needs of the operating system to serve many clients on one thread. Implemented in engine/host/.
namespace Engine::Sockets {

struct Listener {
    int socket = -1;
    int port = 0;
    bool isIpv6 = false;
};

// Listens with a long queue, so that a crowd that connects at once is not turned away. It refuses a port that another
// server holds rather than sharing it, but takes one again that a killed server has just left. None when it cannot.
std::optional<Listener> Listen(const std::string& host, int port);

void Close(int socket);

// How much the system takes at most of what is sent on the socket, and on the connections that it accepts, before the
// other end has read it.
void SetSendBuffer(int socket, std::size_t bytes);

// Sends what the connection takes at once, without waiting for room; whether it took all of it.
bool SendAtOnce(int socket, std::string_view bytes);

// Ends both ways of a connection while its number stays taken, so that whoever reads it next finds it closed.
void ShutDown(int socket);

// How many files this process may hold open, connections among them. With `raise`, that is first lifted as far as the
// system lets a process lift it: a server that faces a crowd needs more than a desktop program's share.
int OpenFileLimit(bool raise = false);

// The numeric address, such as "127.0.0.1" or "2001:db8::1"; empty for one that is neither.
std::string AddressText(const sockaddr* address);

// Waits until a descriptor can be read, the time is up, or another thread wakes it.
class Waiter {
public:
    explicit Waiter(int watched);
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;
    ~Waiter();

    // Without a time, until there is something.
    void Wait(std::optional<std::chrono::milliseconds> atMost);
    void Wake();

private:
    int poller;
    int waker;
};

}  // namespace Engine::Sockets
