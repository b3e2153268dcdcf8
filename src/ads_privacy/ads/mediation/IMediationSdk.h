#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework::Ads {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MediumRectangle };
DESCRIBE_ENUM(AdFormat, Interstitial, Rewarded, AppOpen, Banner, MediumRectangle)

/// What the SDK says of an ad that it has shown.
struct AdInfo {
    /// In the SDK's own words.
    std::string AdFormat;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    /// In US dollars.
    double Revenue = 0;

    DESCRIBE(AdInfo, (), AdFormat, NetworkName, AdUnitIdentifier, Placement, Revenue)
};

/// What the SDK reports about the ads of one format. Failures come with their reason.
struct AdReports {
    Event<> OnLoaded;
    Event<const std::string&> OnLoadFailed;
    Event<> OnDisplayed;
    Event<const std::string&> OnDisplayFailed;
    Event<> OnClicked;
    Event<> OnRewardReceived;
    Event<> OnHidden;
    Event<const AdInfo&> OnRevenuePaid;
};

/// The outside service that finds ads and shows them. It reports on the main thread, and never inside a call.
class IMediationSdk {
public:
    struct Options {
        std::string key;
        bool doNotSell = false;
        bool isCreativeDebuggerEnabled = true;
    };

    enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

    Event<ConsentDialogState> OnInitialized;

    virtual ~IMediationSdk() = default;

    /// One word.
    virtual std::string GetName() const = 0;
    virtual AdReports& GetReports(AdFormat format) = 0;
    virtual void Initialize(const Options& options) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    // For the formats that fill the screen. Showing an ad uses it up.
    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnit, const std::string& placement) = 0;

    /// Hidden at first, at the bottom centre of the screen. It loads by itself.
    virtual void CreateBanner(const std::string& adUnit) = 0;
    virtual void SetBannerVisible(const std::string& adUnit, bool isVisible) = 0;
    virtual void SetBannerBackground(const std::string& adUnit, Color color) = 0;
    virtual void SetBannerAutoRefresh(const std::string& adUnit, bool isOn) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;
    /// In points, for a banner as wide as the screen.
    virtual float GetBannerHeight() const = 0;
    /// Pixels to a point.
    virtual float GetScreenDensity() const = 0;

    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;
};

} // namespace VornGames::Framework::Ads
