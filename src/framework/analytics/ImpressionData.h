#pragma once

#include "framework/analytics/Parameters.h"

namespace VornGames::Framework::Analytics {

enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
DESCRIBE_ENUM(AdAction, Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded)

enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, Portfolio, AppOpen };
DESCRIBE_ENUM(AdType, Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, Portfolio, AppOpen)

/// One showing of an ad, or one click on it.
struct ImpressionData {
    std::string MediationType;
    /// The format, in the ad network's own words.
    std::string ADType;
    double Revenue = 0;
    std::string NetworkName;
    std::string Placement;
    Parameters Extras;

    bool IsBanner() const;
    bool IsInterstitial() const;
    bool IsRewarded() const;
};

} // namespace VornGames::Framework::Analytics
