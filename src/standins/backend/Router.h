#pragma once

#include "standins/backend/http/Messages.h"
#include "standins/backend/store/Content.h"
#include "standins/backend/store/Database.h"

namespace Standins::Backend {

/// One request and all that is needed to answer it.
struct Call {
    const Request& request;
    Database& database;
    const Content& content;
    std::string_view serverUrl;
    std::string_view clientSecret;
    std::int64_t now = 0; ///< milliseconds since the epoch

    /// The decoded values of the route's {placeholders}.
    std::map<std::string, std::string> path;
    /// Whose access token came with the request; empty on a public route.
    std::string player;
};

/// Finds the handler of a request, and lets only those through who may ask.
class Router {
public:
    using Handler = Response (*)(Call&);

    /// `route` reads "GET /a/{b}". It needs a valid access token, which must belong to the {player}, if one is named.
    void Add(std::string_view route, Handler handler);
    void AddPublic(std::string_view route, Handler handler);

    /// Throws `Refusal`, and whatever the handler throws.
    Response Dispatch(Call& call) const;

private:
    struct Route {
        std::vector<std::string> steps;
        Handler handler;
        bool isPublic;
    };

    std::vector<Route> _routes;
};

} // namespace Standins::Backend
