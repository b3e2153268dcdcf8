/*
 * Accepts loopback connections on one port and serves each on its own thread. The constructor
 * binds the port, `Open` starts listening and the accepting thread, and `Close` ends both but
 * keeps the bound socket, so `Open` can follow again. The client list has no lock: the accepting
 * thread owns it while it runs, and `Close` touches it only after joining that thread.
 */
#include "standins/backend/http/Listener.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <system_error>

namespace Standins::Backend {
namespace {

constexpr std::size_t MaxClients = 128;

Engine::FileDescriptor NewSocket() {
    Engine::FileDescriptor created(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int on = 1;
    // Lets the constructor bind a port that its scout still holds, which works as long as neither
    // socket listens.
    setsockopt(created.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    return created;
}

bool TryBind(const Engine::FileDescriptor& socket, int port) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    return bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

int GetBoundPort(const Engine::FileDescriptor& socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

[[noreturn]] void FailOn(int port) {
    throw std::system_error(errno, std::generic_category(), fmt::format("Cannot listen on port {}", port));
}

} // namespace

Listener::Listener(int port, RequestHandler handler) : _port(port), _handler(std::move(handler)), _socket(NewSocket()) {
    // Only a port that was asked for by number stays with a socket that stops listening, so find one, then ask for it.
    const Engine::FileDescriptor scout = NewSocket();
    if (_port == 0 && TryBind(scout, 0))
        _port = GetBoundPort(scout);
    if (!TryBind(_socket, _port))
        FailOn(_port);
}

Listener::~Listener() {
    Close();
}

void Listener::Open() {
    if (_acceptor.joinable())
        return;
    if (listen(_socket.Get(), SOMAXCONN) != 0)
        FailOn(_port);
    _acceptor = std::thread(&Listener::AcceptClients, this);
}

void Listener::Close() {
    if (!_acceptor.joinable())
        return;
    // Makes the blocked `accept4` fail with `EINVAL`, which ends the thread that is joined next.
    shutdown(_socket.Get(), SHUT_RDWR);
    _acceptor.join();
    // Shutting down every socket first wakes threads that read or pause. Clearing the list then
    // joins each thread before its descriptor closes, because `thread` is the last member of
    // `Client`.
    for (const Client& client : _clients)
        shutdown(client.socket.Get(), SHUT_RDWR);
    _clients.clear();
}

void Listener::AcceptClients() {
    for (;;) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        const int accepted = accept4(_socket.Get(), reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
        if (accepted < 0 && errno == EINVAL)
            return; // no longer listening
        Engine::FileDescriptor socket(accepted);
        _clients.remove_if([](const Client& client) { return client.isDone.load(); });
        // A client beyond the limit is closed at once, as `socket` goes out of scope.
        if (accepted < 0 || _clients.size() >= MaxClients)
            continue;

        // The thread keeps this reference, which stays valid because a list does not move its
        // elements. The socket must be in place before the thread starts.
        Client& client = _clients.emplace_back();
        client.socket = std::move(socket);
        client.thread = std::jthread([this, &client, port = ntohs(peer.sin_port)] {
            ServeConnection(client.socket.Get(), port, _handler);
            client.isDone = true;
        });
    }
}

} // namespace Standins::Backend
