#pragma once

#include "ads_privacy/ads/promotion/Ads.h"
#include "ads_privacy/ads/units/FullScreenAd.h"

namespace VornGames::Framework::Ads {

/// Ads for the publisher's other games, which the client library serves and reloads by itself.
class VornPortfolioAd : public FullScreenAd {
public:
    /// `adUnits` are the ids of its placements.
    VornPortfolioAd(Setup setup, std::vector<std::string> adUnits);

    /// Adds its placements to the library's ads, which change with the session.
    void SetAds(Ref<Halyx::Ads> ads);
    bool IsHalyxAdsReady() const { return bool{_halyxAds}; }
    bool IsValidPlacement(const std::string& placement) const;

    bool IsLoaded(const std::string& placement) const override;
    void Show(const std::string& placement, const Analytics::Parameters& extras) override;

protected:
    void OnShowCallback() override { _setup.analytics->OnPortfolioShown(_placement); }
    void Log(std::string_view message) const final;

private:
    void OnStateChanged(const std::string& placement, Halyx::Ads::State state);

    std::vector<std::string> _adUnits;
    Ref<Halyx::Ads> _halyxAds;
};

} // namespace VornGames::Framework::Ads
