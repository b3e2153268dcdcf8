#pragma once

#include "backend/sign_in/RequestBase.h"
#include "framework/container/DiContainer.h"

namespace VornGames::Framework::SignIn {

/// Holds a request of the sign-in flow until the player is logged in and the configuration and the store are there.
/// It sends nothing itself: the request comes back with its outcome, and the response it had.
class ServerRequestHandler : public Object {
public:
    /// The services are resolved on use, because the session service needs this one to be made.
    explicit ServerRequestHandler(Ref<DiContainer> container) : _container(std::move(container)) {}

    template <class T>
    Task<RequestBase<T>> Run(RequestBase<T> request, RequestType type) {
        const bool mustSucceed = type == RequestType::Mandatory || type == RequestType::Wallet;
        for (;;) {
            request.ErrorCode = co_await RunWithLoginFlow(request.Url, request.OverrideServerUrl);
            request.ErrorMessage.clear();
            if (request.ErrorCode == GameRequestError::NoError || !mustSucceed)
                co_return request;
            co_await Wait::RealSeconds(SecondsBetweenPasses);
        }
    }

private:
    static constexpr double SecondsBetweenPasses = 2;

    Task<GameRequestError> RunWithLoginFlow(std::string url, std::string overrideServerUrl);

    Ref<DiContainer> _container;
};

} // namespace VornGames::Framework::SignIn
