#pragma once

#include "backend/library/net/HttpClientSettings.h"
#include "backend/library/net/HttpMessage.h"

namespace Halyx::Net {

/// Carries one request to the backend.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Any status is a response. Fails with `NetworkErrorException` or `HttpRateLimiterException`.
    virtual Task<HttpResponse> SendAsync(HttpMethod method, HttpRequest request, HttpClientSettings settings,
                                         CancellationToken token) = 0;
};

} // namespace Halyx::Net
