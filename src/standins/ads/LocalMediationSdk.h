#pragma once

#include "ads_privacy/ads/mediation/IMediationSdk.h"
#include "ads_privacy/privacy/common/NativeDialogs.h"
#include "standins/ads/PlaceholderAd.h"
#include "standins/ads/PlaceholderBanner.h"

namespace Standins {

/// An ad network that lives on this machine: it has an ad whenever it is asked, and every ad is a placeholder. Each
/// format has one ad unit, and one ad fills the screen at a time.
class LocalMediationSdk : public Object, public VornGames::Framework::Ads::IMediationSdk {
public:
    using AdFormat = VornGames::Framework::Ads::AdFormat;
    using AdReports = VornGames::Framework::Ads::AdReports;

    enum class Trouble {
        None,
        /// Loads fail.
        NoFill,
        /// Shows fail.
        FailsToDisplay,
        /// Requests are taken and never answered.
        Silent,
    };

    /// For tests.
    Trouble trouble = Trouble::None;

    explicit LocalMediationSdk(Ref<Halyx::NativeDialogs> dialogs) : _dialogs(std::move(dialogs)) {}

    std::string GetName() const override { return "Local"; }
    AdReports& GetReports(AdFormat format) override { return _slots[format].reports; }
    void Initialize(const Options& options) override;
    void SetHasUserConsent(bool consent) override { _hasUserConsent = consent; }

    void Load(AdFormat format, const std::string& adUnit) override;
    bool IsReady(AdFormat format, const std::string& adUnit) const override;
    void Show(AdFormat format, const std::string& adUnit, const std::string& placement) override;

    void CreateBanner(const std::string& adUnit) override;
    void SetBannerVisible(const std::string& adUnit, bool isVisible) override;
    void SetBannerBackground(const std::string& adUnit, Color color) override;
    /// Its one banner never changes.
    void SetBannerAutoRefresh(const std::string& /*adUnit*/, bool /*isOn*/) override {}
    void DestroyBanner(const std::string& adUnit) override;
    float GetBannerHeight() const override { return PlaceholderBanner::HeightInPoints; }
    float GetScreenDensity() const override { return PlaceholderBanner::GetScreenDensity(); }

    void ShowMediationDebugger() override;
    void ShowCreativeDebugger() override;

    /// How often it has been asked to.
    int GetInitializeCount() const { return _initializeCount; }

private:
    struct Slot {
        AdReports reports;
        bool isLoaded = false;
    };

    /// Runs it on a later frame, unless it is to be silent.
    void Answer(std::function<void()> answer);
    void Display(AdFormat format, const std::string& adUnit, const std::string& placement);
    void RefreshBanner(const std::string& adUnit);
    void PayFor(AdFormat format, const std::string& adUnit, const std::string& placement);

    Ref<Halyx::NativeDialogs> _dialogs;
    Options _options;
    std::map<AdFormat, Slot> _slots;
    Ref<PlaceholderAd> _adOnScreen;
    Ref<PlaceholderBanner> _banner;
    Color _bannerBackground;
    std::optional<VornGames::Framework::Ads::AdInfo> _lastImpression;
    int _initializeCount = 0;
    bool _hasUserConsent = false;
    bool _hasBanner = false;
    bool _isBannerWanted = false;
};

} // namespace Standins
