#pragma once

#include "ads_privacy/ads/AdService.h"

namespace VornGames::Framework::Ads {

/// The ad service of a build that has no ad SDK. Its units are the plain ones, which never load, so it refuses every
/// ad.
class PlaceholderAdService final : public AdService {
public:
    PlaceholderAdService(Dependencies dependencies, Units units)
        : AdService("PlaceholderAdService", std::move(dependencies), std::move(units)) {}

    Task<> GameReadyToStart() override { return Task<>::Completed(); }
    bool ShouldShowConsent() const override { return false; }
    void SetConsent(bool /*consent*/) override {}
};

} // namespace VornGames::Framework::Ads
