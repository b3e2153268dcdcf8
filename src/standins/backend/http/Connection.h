#pragma once

#include "standins/backend/http/Fault.h"

#include <functional>

namespace Standins::Backend {

/// An answer, and how its delivery is to go wrong.
struct Reply {
    Response response;
    Fault fault;
};

using RequestHandler = std::function<Reply(Request)>;

/// Reads one request from an accepted socket and sends the handler's reply. Ends early when the socket is shut down.
void ServeConnection(int socket, int clientPort, const RequestHandler& handler);

} // namespace Standins::Backend
