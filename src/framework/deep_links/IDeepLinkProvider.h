#pragma once

#include "framework/deep_links/DeepLinkData.h"

namespace VornGames::Framework::DeepLink {

/// The last link that opened the game, at launch or later.
class IDeepLinkProvider {
public:
    /// "[none]" after a launch without one.
    std::string ActiveDeepLinkURL;
    std::optional<DeepLinkData> ActiveDeepLinkData;
    /// Called with each link, for whoever sets it.
    Callback<const DeepLinkData&> DeepLinkAction;

    virtual ~IDeepLinkProvider() = default;

    virtual bool IsReady() const = 0;
};

} // namespace VornGames::Framework::DeepLink
