#pragma once

#include "backend/library/net/IHttpClient.h"

namespace Halyx::Net {

/// The default client: the engine's web requests, behind the rate limiter.
class EngineHttpClient : public Object, public IHttpClient {
public:
    Task<HttpResponse> SendAsync(HttpMethod method, HttpRequest request, HttpClientSettings settings,
                                 CancellationToken token) override;
};

} // namespace Halyx::Net
