/*
 * Sends requests for the derived services and ties them to the service's lifetime. An
 * authenticated request refreshes the token where needed, adds the session's headers and then goes
 * the same way as a public one. Both stop when the caller's token or the lifetime token is
 * cancelled.
 */
#include "backend/library/core/HalyxService.h"

#include "backend/library/net/EngineHttpClient.h"
#include "backend/library/session/Session.h"
#include "engine/base/TypeName.h"

namespace Halyx {

HalyxService::HalyxService(Ref<Session> session, Owned<IHttpClient> httpClient)
    : _session(Require(session, "session")), _httpClient(std::move(httpClient)) {}

HalyxService::HalyxService(Owned<IHttpClient> httpClient) : _httpClient(std::move(httpClient)) {}

void HalyxService::Dispose() {
    if (IsDisposed())
        return;
    // IsDisposed reads this very source, so cancelling first lets OnDispose see a disposed
    // service, and a nested Dispose returns at once.
    _lifetime.Cancel();
    OnDispose();
}

Task<HttpResponse> HalyxService::SendHalyxRequestAsync(HttpMethod method, HttpRequest request,
                                                       std::optional<HttpClientSettings> settings,
                                                       CancellationToken token) {
    ThrowIfDisposed();
    const CancellationSource cancellation = CancellationSource::LinkedTo({token, GetLifetimeToken()});
    // Copies the request on each call, since it may go out twice, and applies the headers anew so
    // that the second try carries the refreshed token.
    const auto send = [&] {
        GetSession().ApplyRequestHeaders(std::bind_front(&HttpHeaders::Set, &request.Headers));
        return SendPublicRequestAsync(method, request, settings, token);
    };

    if (GetSession().GetAccessToken().IsExpired())
        co_await GetSession().UpdateAccessTokenAsync(settings, cancellation.GetToken());
    HttpResponse response = co_await send();
    // Covers a token that the server refuses although it had not expired here. A second 401 is
    // returned as it is, so this can't loop.
    if (response.StatusCode == 401) {
        co_await GetSession().UpdateAccessTokenAsync(settings, cancellation.GetToken());
        response = co_await send();
    }
    co_return response;
}

Task<HttpResponse> HalyxService::SendPublicRequestAsync(HttpMethod method, HttpRequest request,
                                                        std::optional<HttpClientSettings> settings,
                                                        CancellationToken token) {
    ThrowIfDisposed();
    token.ThrowIfCancelled();
    if (!_httpClient)
        _httpClient = Make<EngineHttpClient>();
    HttpClientSettings chosen = settings.value_or(System<HalyxSettings>().DefaultHttpClientSettings);
    // Only the defaults pick up the session's debug logging; settings passed in are used
    // unchanged. This is a copy, so the shared defaults keep their own value.
    if (!settings && IsSessionAlive() && GetSession().IsDebugLoggingEnabled())
        chosen.Log = true;
    const CancellationSource cancellation = CancellationSource::LinkedTo({token, GetLifetimeToken()});
    co_return co_await _httpClient->SendAsync(method, std::move(request), chosen, cancellation.GetToken());
}

Session& HalyxService::GetSession() const {
    if (!IsSessionAlive())
        throw ObjectDisposedException("Session");
    return *_session;
}

bool HalyxService::IsSessionAlive() const {
    return _session && _session->IsAlive();
}

void HalyxService::ThrowIfDisposed() const {
    // The dynamic type is used, so the message names the derived service.
    if (IsDisposed())
        throw ObjectDisposedException(ShortTypeName(typeid(*this)));
}

} // namespace Halyx
