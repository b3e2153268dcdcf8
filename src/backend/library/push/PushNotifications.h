#pragma once

#include "backend/library/core/AsyncService.h"

namespace Halyx {

/// Tells the backend which device a player's push messages go to, and which of them were tapped.
class PushNotifications : public AsyncService {
public:
    using SuccessCallback = Callback<>;
    /// With the answer's status, or 500 when there was none.
    using ErrorCallback = Callback<int, const std::string&>;

    PushNotifications(Ref<Session> session, std::string deviceToken);

    void RegisterDevice(SuccessCallback onSuccess, ErrorCallback onError);
    void UnregisterDevice(SuccessCallback onSuccess, ErrorCallback onError);
    /// Throws `std::invalid_argument` for an id that cannot be part of a URL.
    void NotificationClicked(const std::string& campaignId, SuccessCallback onSuccess, ErrorCallback onError);

private:
    void Post(std::string version, std::string endpoint, const Json& body, SuccessCallback onSuccess,
              ErrorCallback onError);

    std::string _deviceToken;
};

} // namespace Halyx
