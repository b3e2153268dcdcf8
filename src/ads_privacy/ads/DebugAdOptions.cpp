/*
 * Builds a console page whose entries call straight into the shared ad provider, so what a tester
 * does here changes the state the game itself uses. Actions drop the tasks they start, except that
 * ShowRewarded keeps its outcome for display.
 */
#include "ads_privacy/ads/DebugAdOptions.h"

#include "engine/debug/DebugConsole.h"

namespace VornGames::Framework::Ads {

void DebugAdOptions::OnMade() {
    DebugPage page{"Ads"};
    page.AddToggle("IsRewardedSkipped", _ads->IsRewardedSkipped);
    page.AddToggle("IsInterstitialSkipped", _ads->IsInterstitialSkipped);
    page.AddAction("ShowBanner", [this] { _ads->ShowBanner(); });
    page.AddAction("HideBanner", [this] { _ads->HideBanner(); });
    page.AddAction("ShowInterstitial", [this] { _ads->ForceToShowInterstitial().Forget(); });
    // Unlike the forced one, this goes by the pacing rules.
    page.AddAction("RequestInterstitial", [this] { _ads->ShowInterstitial("debug").Forget(); });
    page.AddAction("ShowAppOpen", [this] { _ads->ForceToShowAppOpen().Forget(); });
    page.AddAction("ShowRewarded", [this] { ShowRewarded().Forget(); });
    // Read through a lambda, so the page can show the current text and not the one from when it
    // was built.
    page.AddReadOnly("LastRewardedResult", [this] { return _lastRewardedResult; });
    page.AddText("PortfolioName", _portfolioName);
    page.AddAction("ShowPortfolio", [this] { _ads->ShowPortfolio(_portfolioName); });
    page.AddAction("ShowMediationDebugger", [this] { _ads->ShowMediationDebugger(); });
    page.AddAction("ShowCreativeDebugger", [this] { _ads->ShowCreativeDebugger(); });
    System<DebugConsole>().Add(this, std::move(page));
}

Task<> DebugAdOptions::ShowRewarded() {
    // The old text stays until the ad ends. A refused request also gives "no reward", while a
    // skipped one gives "rewarded".
    _lastRewardedResult = co_await _ads->ShowRewarded("") ? "rewarded" : "no reward";
}

} // namespace VornGames::Framework::Ads
