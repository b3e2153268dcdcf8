#include "backend/library/push/PushNotifications.h"

namespace Halyx {
namespace {

constexpr Logger Out{"PushNotifications"};
constexpr const char* ProviderType = "FCM";
constexpr int NoAnswer = 500;

} // namespace

PushNotifications::PushNotifications(Ref<Session> session, std::string deviceToken)
    : AsyncService(std::move(session)), _deviceToken(std::move(deviceToken)) {
    Require(!_deviceToken.empty(), "deviceToken");
}

void PushNotifications::RegisterDevice(SuccessCallback onSuccess, ErrorCallback onError) {
    Post("1", "devices/register", {{"messageToken", _deviceToken}, {"type", ProviderType}}, std::move(onSuccess),
         std::move(onError));
}

void PushNotifications::UnregisterDevice(SuccessCallback onSuccess, ErrorCallback onError) {
    Post("1", "devices/unregister", nullptr, std::move(onSuccess), std::move(onError));
}

void PushNotifications::NotificationClicked(const std::string& campaignId, SuccessCallback onSuccess,
                                            ErrorCallback onError) {
    Post("2", fmt::format("campaigns/{}/feedback", Url::EncodeSegment(campaignId)), {{"providerType", ProviderType}},
         std::move(onSuccess), std::move(onError));
}

void PushNotifications::Post(std::string version, std::string endpoint, const Json& body, SuccessCallback onSuccess,
                             ErrorCallback onError) {
    Require(onSuccess, "onSuccess");
    if (!CheckSession(Out, Require(onError, "onError"), NoAnswer))
        return;

    auto request = NewRequest("push2", std::move(version), std::move(endpoint));
    if (!body.is_null())
        request.SetBody(body);
    const auto onResponse = [=](const HttpResponse& response) {
        if (response.StatusCode == 200)
            onSuccess();
        else
            onError(response.StatusCode, response.Body);
    };
    HttpPost(GetSession(), request.Build(), onResponse, std::bind_front(onError, NoAnswer));
}

} // namespace Halyx
