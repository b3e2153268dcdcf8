#pragma once

#include "backend/library/core/HalyxService.h"
#include "backend/library/core/Logger.h"
#include "backend/library/net/HalyxRequest.h"

namespace Halyx {

/// A service that reports through callbacks.
class AsyncService : public HalyxService {
protected:
    /// Hears every complete answer, whatever its status.
    using ResponseCallback = std::function<void(const HttpResponse&)>;
    /// Hears why there was none.
    using NoResponseCallback = std::function<void(const std::string&)>;

    enum class Access { Authenticated, Public };

    using HalyxService::HalyxService;

    /// Begins a request for "<server>/<service>/<version>/apps/<app>/<endpoint>". Ids in the endpoint have to go
    /// through `Url::EncodeSegment`.
    HalyxRequest::Builder NewRequest(std::string service, std::string version, std::string endpoint) const;

    /// One of the two runs on a later frame, unless the service is disposed first; so they may capture `this`.
    void Send(HttpMethod method, HttpRequest request, ResponseCallback onSuccess, NoResponseCallback onFailure,
              Access access = Access::Authenticated);
    /// These send publicly, with no access token: the session's own requests, which the token comes from, say.
    void HttpGet(HttpRequest request, ResponseCallback onSuccess, NoResponseCallback onFailure);
    void HttpPost(HttpRequest request, ResponseCallback onSuccess, NoResponseCallback onFailure);
    void HttpPut(HttpRequest request, ResponseCallback onSuccess, NoResponseCallback onFailure);
    void HttpDelete(HttpRequest request, ResponseCallback onSuccess, NoResponseCallback onFailure);
    /// These send as `session`'s player, which has to be this service's own session.
    void HttpGet(const Session& session, HttpRequest request, ResponseCallback onSuccess, NoResponseCallback onFailure);
    void HttpPost(const Session& session, HttpRequest request, ResponseCallback onSuccess,
                  NoResponseCallback onFailure);
    void HttpPut(const Session& session, HttpRequest request, ResponseCallback onSuccess, NoResponseCallback onFailure);
    void HttpDelete(const Session& session, HttpRequest request, ResponseCallback onSuccess,
                    NoResponseCallback onFailure);

    /// Runs it on a later frame, unless the service is disposed first.
    void PostEvent(std::function<void()> callback, double delaySeconds = 0);

    /// How most operations begin. Throws when this service is disposed. When the session is, it logs that, posts
    /// `onError(code, "Session was disposed")` and gives false.
    template <class Code>
    bool CheckSession(Logger log, const Callback<Code, const std::string&>& onError, Code code) {
        ThrowIfDisposed();
        if (IsSessionAlive())
            return true;
        log.Warning("Can't perform request - session was disposed!");
        PostEvent([=] { onError(code, "Session was disposed"); });
        return false;
    }

private:
    void SendAs(const Session& session, HttpMethod method, HttpRequest request, ResponseCallback onSuccess,
                NoResponseCallback onFailure);
    Task<> Report(Task<HttpResponse> sent, ResponseCallback onSuccess, NoResponseCallback onFailure);
};

} // namespace Halyx
