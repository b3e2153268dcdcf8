/*
 * Turns the base service's tasks into callbacks. The Http methods all end in Send, which starts a
 * public or authenticated request and hands its task to Report. Report waits for the outcome,
 * picks the callback that fits and makes sure that it runs on a later frame than the call. The
 * overloads that take a session pass through SendAs first, which checks whose session it is.
 */
#include "backend/library/core/AsyncService.h"

#include "backend/library/core/EventQueue.h"
#include "backend/library/session/Session.h"

namespace Halyx {

HalyxRequest::Builder AsyncService::NewRequest(std::string service, std::string version, std::string endpoint) const {
    return {GetSession().GetParams(), std::move(service), std::move(version), std::move(endpoint)};
}

// A disposed service throws here, straight to the caller. What goes wrong inside the request is
// held by its task and comes out in Report.
void AsyncService::Send(HttpMethod method, HttpRequest request, ResponseCallback onSuccess,
                        NoResponseCallback onFailure, Access access) {
    ThrowIfDisposed();
    const Task<HttpResponse> sent = access == Access::Public ? SendPublicRequestAsync(method, std::move(request))
                                                             : SendHalyxRequestAsync(method, std::move(request));
    Report(sent, std::move(onSuccess), std::move(onFailure)).Forget();
}

void AsyncService::HttpGet(HttpRequest request, ResponseCallback onSuccess, NoResponseCallback onFailure) {
    Send(HttpMethod::Get, std::move(request), std::move(onSuccess), std::move(onFailure), Access::Public);
}

void AsyncService::HttpPost(HttpRequest request, ResponseCallback onSuccess, NoResponseCallback onFailure) {
    Send(HttpMethod::Post, std::move(request), std::move(onSuccess), std::move(onFailure), Access::Public);
}

void AsyncService::HttpPut(HttpRequest request, ResponseCallback onSuccess, NoResponseCallback onFailure) {
    Send(HttpMethod::Put, std::move(request), std::move(onSuccess), std::move(onFailure), Access::Public);
}

void AsyncService::HttpDelete(HttpRequest request, ResponseCallback onSuccess, NoResponseCallback onFailure) {
    Send(HttpMethod::Delete, std::move(request), std::move(onSuccess), std::move(onFailure), Access::Public);
}

void AsyncService::HttpGet(const Session& session, HttpRequest request, ResponseCallback onSuccess,
                           NoResponseCallback onFailure) {
    SendAs(session, HttpMethod::Get, std::move(request), std::move(onSuccess), std::move(onFailure));
}

void AsyncService::HttpPost(const Session& session, HttpRequest request, ResponseCallback onSuccess,
                            NoResponseCallback onFailure) {
    SendAs(session, HttpMethod::Post, std::move(request), std::move(onSuccess), std::move(onFailure));
}

void AsyncService::HttpPut(const Session& session, HttpRequest request, ResponseCallback onSuccess,
                           NoResponseCallback onFailure) {
    SendAs(session, HttpMethod::Put, std::move(request), std::move(onSuccess), std::move(onFailure));
}

void AsyncService::HttpDelete(const Session& session, HttpRequest request, ResponseCallback onSuccess,
                              NoResponseCallback onFailure) {
    SendAs(session, HttpMethod::Delete, std::move(request), std::move(onSuccess), std::move(onFailure));
}

// Compares addresses, so an equal copy of the session would be refused too. Leaving out the access
// argument below makes the request an authenticated one.
void AsyncService::SendAs(const Session& session, HttpMethod method, HttpRequest request, ResponseCallback onSuccess,
                          NoResponseCallback onFailure) {
    // The token that goes with the request is the service's own session's: another could only be a mistake.
    if (&session != &GetSession())
        throw std::invalid_argument{"a service sends only as its own session"};
    Send(method, std::move(request), std::move(onSuccess), std::move(onFailure));
}

// Tied to this service twice, as the callback's owner and through the lifetime token, so Dispose
// drops it even while the service object is still held.
void AsyncService::PostEvent(std::function<void()> callback, double delaySeconds) {
    EventQueue::Post({this, std::move(callback)}, delaySeconds, GetLifetimeToken());
}

// Settles on one bound call first and runs it after the try block, so an exception from the
// callback itself can't be mistaken for a failed request and reported a second time.
Task<> AsyncService::Report(Task<HttpResponse> sent, ResponseCallback onSuccess, NoResponseCallback onFailure) {
    // Has to be read before the co_await, after which the task is done in every case. Despite the
    // name it is true for any task that finished at once, with an answer too.
    const bool failedAtOnce = sent.IsDone();
    std::function<void()> report;
    try {
        report = std::bind_front(onSuccess, co_await sent);
    } catch (const OperationCancelled&) {
        // Cancelled requests end in silence: neither callback hears of them.
        co_return;
    } catch (const SessionRefreshNetworkErrorException& error) {
        // The refresh never got through to an answer, so this counts as having none.
        report = std::bind_front(onFailure, std::string(error.what()));
    } catch (const SessionRefreshException&) {
        // A refresh that failed in any other way is presented as a 401 answer, so callers handle
        // it where they handle a server's refusal, in onSuccess.
        report = std::bind_front(onSuccess, HttpResponse{.StatusCode = 401, .Body = "Failed to update access token"});
    } catch (const std::exception& error) {
        report = std::bind_front(onFailure, std::string(error.what()));
    }

    // A task done at once means that the caller's own Send is still running, so the report is
    // posted. Otherwise the wait has already moved it to a later time, and only disposal meanwhile
    // has to be checked.
    if (failedAtOnce)
        PostEvent(std::move(report));
    else if (!IsDisposed())
        RunGuarded(report);
}

} // namespace Halyx
