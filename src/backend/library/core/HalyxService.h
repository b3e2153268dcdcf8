#pragma once

#include "backend/library/core/Errors.h"
#include "backend/library/net/IHttpClient.h"

namespace Halyx {

class Session;

/// The base of the library's services: sends their requests, with or without the session's token, until disposed.
class HalyxService : public Object {
public:
    /// Aborts its requests and drops what it has posted. Any later call throws `ObjectDisposedException`.
    /// Letting go of the service disposes it too.
    void Dispose();
    bool IsDisposed() const { return _lifetime.IsCancelled(); }

protected:
    /// Without a client it makes the default one.
    explicit HalyxService(Ref<Session> session, Owned<IHttpClient> httpClient = nullptr);
    /// For the session, which becomes its own once it is made.
    explicit HalyxService(Owned<IHttpClient> httpClient);

    /// Sends with the session's headers. Refreshes an access token that has expired; after a 401 it refreshes and
    /// sends once more.
    Task<HttpResponse> SendHalyxRequestAsync(HttpMethod method, HttpRequest request,
                                             std::optional<HttpClientSettings> settings = {},
                                             CancellationToken token = {});
    Task<HttpResponse> SendPublicRequestAsync(HttpMethod method, HttpRequest request,
                                              std::optional<HttpClientSettings> settings = {},
                                              CancellationToken token = {});

    /// Throws `ObjectDisposedException` when the session has been disposed or is gone.
    Session& GetSession() const;
    bool IsSessionAlive() const;
    void ThrowIfDisposed() const;
    /// Cancelled by `Dispose`.
    const CancellationToken& GetLifetimeToken() const { return _lifetime.GetToken(); }

    virtual void OnDispose() {}
    void OnExpire() override { Dispose(); }

private:
    friend Session;

    Ref<Session> _session;
    Owned<IHttpClient> _httpClient;
    CancellationSource _lifetime;
};

} // namespace Halyx
