#pragma once

#include "backend/library/net/HttpMessage.h"
#include "engine/Prelude.h"

namespace Halyx::Net {

/// Blocks a URL after a server error: for a second at first, twice as long each time, up to 64. All clients share one.
class HttpRateLimiterAddon : public Object {
public:
    /// Throws `HttpRateLimiterException` while the request's URL is blocked.
    void ProcessRequest(const HttpRequest& request) const;
    void ProcessResponse(const HttpRequest& request, const HttpResponse& response);

private:
    struct Block {
        int failureCount = 0;
        std::int64_t nextAllowed = 0; ///< whole seconds of real time
    };

    std::map<std::string, Block> _blocks;
};

} // namespace Halyx::Net
