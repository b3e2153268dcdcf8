#pragma once

#include "engine/platform/storage/FileDescriptor.h"
#include "standins/backend/http/Connection.h"

#include <atomic>
#include <list>
#include <thread>

namespace Standins::Backend {

/// A loopback port that gives each connection a thread. It can go deaf and come back without losing the port.
class Listener {
public:
    /// Takes the port, or any free one for zero, but does not listen yet. Throws when the port is in use.
    Listener(int port, RequestHandler handler);
    ~Listener();

    int GetPort() const { return _port; }
    void Open();
    /// Cuts the connections that are open, and refuses new ones.
    void Close();

private:
    struct Client {
        Engine::FileDescriptor socket;
        std::atomic<bool> isDone = false;
        std::jthread thread;
    };

    void AcceptClients();

    int _port;
    RequestHandler _handler;
    Engine::FileDescriptor _socket;
    std::list<Client> _clients; ///< belongs to `_acceptor` while that runs
    std::thread _acceptor;
};

} // namespace Standins::Backend
