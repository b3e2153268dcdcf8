/*
 * Fills in the popup's text and keeps the store's address ready for the update button.
 */
#include "framework/update/UpdatePopup.h"

#include "engine/platform/device/UrlOpener.h"
#include "framework/configs/VornFrameworkConfigs.h"
#include "framework/settings/VornFrameworkSettings.h"

namespace VornGames::Framework::Popup {

void UpdatePopup::Init(DiContainer& container) {
    const auto settings = container.Resolve<VornFrameworkSettings>();
    const std::string& version = container.Resolve<Configs::VornFrameworkConfigs>()->GetData().latestAppVersion;
    _storeUrl = settings->GetStoreUrl();
    // The format is the label's own text, known only at run time, hence `fmt::runtime`. The result
    // overwrites it, so the placeholders are gone after one call.
    content->SetText(
        fmt::format(fmt::runtime(content->GetText()), settings->ProductName, version, storeText.GetValue()));
    updateButton->OnClick.Subscribe(this, &UpdatePopup::UpdateApp);
}

void UpdatePopup::UpdateApp() {
    System<UrlOpener>().Open(_storeUrl);
}

} // namespace VornGames::Framework::Popup
