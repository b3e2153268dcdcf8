#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework::Push {

/// Whether the publisher's push messages reach this device.
class IPushNotificationProvider {
public:
    virtual ~IPushNotificationProvider() = default;

    /// Tells the backend again, as the configuration now has it.
    virtual void RefreshRegistration() = 0;
    /// These two fail until there is both a token and a session.
    virtual void RegisterDevice(Callback<> onSuccess, Callback<> onFailure) = 0;
    virtual void UnregisterDevice(Callback<> onSuccess, Callback<> onFailure) = 0;
};

} // namespace VornGames::Framework::Push
