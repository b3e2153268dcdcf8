/*
 * Plays the part of an ad network with placeholder ads. Requests change the state of a slot per
 * format, and most outcomes are raised later through `Answer`, where `trouble` can turn them into
 * failures or silence. Full-screen ads go from `Load` through `Show` to `Display`, while
 * `RefreshBanner` alone opens and removes the banner.
 */
#include "standins/ads/LocalMediationSdk.h"

#include "backend/library/core/EventQueue.h"
#include "standins/SystemLayer.h"

namespace Standins {
namespace {

using VornGames::Framework::Ads::AdFormat;

PlaceholderAd::Kind GetKind(AdFormat format) {
    if (format == AdFormat::Rewarded)
        return PlaceholderAd::Kind::Rewarded;
    // Any format not named here opens as an interstitial.
    return format == AdFormat::AppOpen ? PlaceholderAd::Kind::AppOpen : PlaceholderAd::Kind::Interstitial;
}

/// Make-believe, in US dollars.
double GetRevenue(AdFormat format) {
    if (format == AdFormat::Banner)
        return 0.0005;
    return format == AdFormat::Rewarded ? 0.02 : 0.01;
}

} // namespace

void LocalMediationSdk::Initialize(const Options& options) {
    _options = options;
    ++_initializeCount;
    Answer([this] { OnInitialized.Raise(ConsentDialogState::DoesNotApply); });
}

void LocalMediationSdk::Load(AdFormat format, const std::string& adUnit) {
    Answer([this, format, adUnit] {
        Slot& slot = _slots[format];
        // Read when the answer runs, not when the load was asked for. No fill leaves `isLoaded` as
        // it was.
        if (trouble == Trouble::NoFill)
            return slot.reports.OnLoadFailed.Raise("No fill");
        slot.isLoaded = true;
        slot.reports.OnLoaded.Raise();
        if (format == AdFormat::Banner)
            RefreshBanner(adUnit);
    });
}

bool LocalMediationSdk::IsReady(AdFormat format, const std::string& /*adUnit*/) const {
    const auto slot = _slots.find(format);
    // A format that was never loaded has no slot and counts as not ready.
    return slot != _slots.end() && slot->second.isLoaded;
}

void LocalMediationSdk::Show(AdFormat format, const std::string& adUnit, const std::string& placement) {
    // Showing uses up the load at once, even if the display then fails, so a second `Show` needs
    // another `Load`.
    const bool wasLoaded = std::exchange(_slots[format].isLoaded, false);
    Answer([=, this] {
        if (!wasLoaded || _adOnScreen || trouble == Trouble::FailsToDisplay)
            GetReports(format).OnDisplayFailed.Raise("The ad could not be displayed");
        else
            Display(format, adUnit, placement);
    });
}

void LocalMediationSdk::Display(AdFormat format, const std::string& adUnit, const std::string& placement) {
    // The handlers below keep this reference, so the slot must stay in place while the ad is open.
    AdReports& reports = GetReports(format);
    _adOnScreen = PlaceholderAd::Open(GetKind(format));
    _adOnScreen->OnClicked.Subscribe(this, [&reports] { reports.OnClicked.Raise(); });
    _adOnScreen->OnRewardEarned.Subscribe(this, [&reports] { reports.OnRewardReceived.Raise(); });
    _adOnScreen->OnClosed.Subscribe(this, [&reports] { reports.OnHidden.Raise(); });
    reports.OnDisplayed.Raise();
    PayFor(format, adUnit, placement);
}

void LocalMediationSdk::CreateBanner(const std::string& adUnit) {
    // Further calls do nothing until `DestroyBanner` clears the flag.
    if (!std::exchange(_hasBanner, true))
        Load(AdFormat::Banner, adUnit);
}

void LocalMediationSdk::SetBannerVisible(const std::string& adUnit, bool isVisible) {
    // The wish is stored at once, and so holds for a banner that loads later.
    _isBannerWanted = isVisible;
    Answer([this, adUnit] { RefreshBanner(adUnit); });
}

void LocalMediationSdk::SetBannerBackground(const std::string& /*adUnit*/, Color color) {
    // Kept for a banner that is not open yet; `RefreshBanner` applies it on opening.
    _bannerBackground = color;
    if (_banner)
        _banner->SetBackground(color);
}

void LocalMediationSdk::DestroyBanner(const std::string& adUnit) {
    _hasBanner = _slots[AdFormat::Banner].isLoaded = false;
    RefreshBanner(adUnit);
}

void LocalMediationSdk::RefreshBanner(const std::string& adUnit) {
    // Creation, the wish to show it and the load may come in any order; the banner opens once all
    // three hold.
    const bool isDue = _hasBanner && _isBannerWanted && IsReady(AdFormat::Banner, adUnit);
    if (_banner && !isDue)
        _banner->GetNode().DestroyNow();
    // A banner that is open and still due ends here, so a repeated refresh neither opens a second
    // one nor pays again.
    if (_banner || !isDue)
        return;
    _banner = OpenOnSystemLayer<PlaceholderBanner>("ads/Banner");
    // Below dialogs and full-screen ads.
    _banner->GetNode().SetAsFirstSibling();
    _banner->SetBackground(_bannerBackground);
    _banner->OnClicked.Subscribe(this, [this] { GetReports(AdFormat::Banner).OnClicked.Raise(); });
    // Each opening pays: hiding the banner and showing it again reports another 0.0005.
    PayFor(AdFormat::Banner, adUnit, "");
}

void LocalMediationSdk::PayFor(AdFormat format, const std::string& adUnit, const std::string& placement) {
    // Stored as well as raised, since the creative debugger prints the latest impression.
    _lastImpression = {std::string{EnumName(format)}, "Placeholder", adUnit, placement, GetRevenue(format)};
    GetReports(format).OnRevenuePaid.Raise(*_lastImpression);
}

void LocalMediationSdk::ShowMediationDebugger() {
    std::string report = fmt::format("Consent: {}\nDo not sell: {}", _hasUserConsent, _options.doNotSell);
    for (const auto& [format, slot] : _slots)
        report += fmt::format("\n{}: {}", EnumName(format), slot.isLoaded ? "loaded" : "not loaded");
    _dialogs->Alert("Mediation", report, "", {});
}

void LocalMediationSdk::ShowCreativeDebugger() {
    _dialogs->Alert("Latest ad", _lastImpression ? ToJson(*_lastImpression).dump(1) : "No ad has been shown yet.", "",
                    {});
}

void LocalMediationSdk::Answer(std::function<void()> answer) {
    // When silent, the answer is dropped and not delayed, so its caller hears nothing even if
    // `trouble` changes afterwards.
    if (trouble != Trouble::Silent)
        Halyx::EventQueue::Post({this, std::move(answer)});
}

} // namespace Standins
