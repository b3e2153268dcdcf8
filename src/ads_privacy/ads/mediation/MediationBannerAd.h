#pragma once

#include "ads_privacy/ads/mediation/IMediationSdk.h"
#include "ads_privacy/ads/units/BannerAd.h"

namespace VornGames::Framework::Ads {

/// The SDK's banner, which the SDK itself keeps fresh.
class MediationBannerAd final : public BannerAd {
public:
    MediationBannerAd(Setup setup, Ref<IMediationSdk> sdk) : BannerAd(std::move(setup)), _sdk(std::move(sdk)) {}

    void InitializeAd() override { _sdk->CreateBanner(GetAdUnit()); }
    void Show() override;
    void Hide() override;
    void StartAutoRefresh() override;
    void StopAutoRefresh() override;
    void Destroy() override;
    void OnAdClickedCallback() override;

private:
    float GetHeightInPoints() const override { return _sdk->GetBannerHeight(); }
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void OnLoaded();
    void OnLoadFailed();

    Ref<IMediationSdk> _sdk;
    /// Owns its subscriptions to the SDK, which end when it is destroyed.
    Owned<Object> _listener;
};

} // namespace VornGames::Framework::Ads
