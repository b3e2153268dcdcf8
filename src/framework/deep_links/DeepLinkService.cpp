/*
 * Handles the launch link and later ones on the same path: parse, publish in the provider's
 * fields, call the callback, report to analytics.
 */
#include "framework/deep_links/DeepLinkService.h"

#include "engine/runtime/Application.h"

namespace VornGames::Framework::DeepLink {
namespace {

constexpr std::string_view TAG = "DeepLink";

} // namespace

Task<> DeepLinkService::InitAsync() {
    // Nothing here clears the flag, so a second call cannot subscribe again.
    if (std::exchange(_isReady, true))
        co_return;
    Application& application = Application::Get();
    application.OnLinkOpened.Subscribe(this, &DeepLinkService::Activate);
    if (application.LaunchLink.empty())
        ActiveDeepLinkURL = "[none]";
    else
        Activate(application.LaunchLink);
    _debugAdapter->Log(TAG, "Initialize");
}

void DeepLinkService::Activate(const std::string& link) {
    const std::optional<DeepLinkData> data = DeepLinkData::Parse(link);
    // A link that does not parse leaves the previous link's data in place.
    if (!data) {
        _debugAdapter->Log(TAG, "Failed to parse url: " + link);
        _debugAdapter->Log(TAG, "Fail: " + link);
        return;
    }
    _debugAdapter->Log(TAG, data->ToString());
    // Both fields are set before the callback runs, so a handler that reads the provider sees the
    // new link.
    ActiveDeepLinkData = data;
    ActiveDeepLinkURL = data->Uri;
    DeepLinkAction(*data);
    _analytics->TrackEvent("deep_link_activate", {{"dl_url", link}});
    _debugAdapter->Log(TAG, "Success: " + link);
}

} // namespace VornGames::Framework::DeepLink
