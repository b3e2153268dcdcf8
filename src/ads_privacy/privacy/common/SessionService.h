#pragma once

#include "backend/session/ISessionProvider.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// A service of the client library that is made from the current session when it is first needed.
template <class Service>
class SessionService {
public:
    explicit SessionService(Ref<ISessionProvider> sessionProvider) : _sessionProvider(std::move(sessionProvider)) {}

    /// Throws if it has to be made while the player is not logged in.
    Service& Get() {
        if (!_service)
            _service = Make<Service>(_sessionProvider->Get()->GetAdaptee());
        return *_service;
    }

    /// The next `Get` makes a new one.
    void Dispose() { _service.Reset(); }

private:
    Ref<ISessionProvider> _sessionProvider;
    Owned<Service> _service;
};

} // namespace VornGames::Framework::VornHalyx::Privacy
