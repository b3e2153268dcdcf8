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
    page.AddAction("ShowAppOpen", [this] { _ads->ForceToShowAppOpen().Forget(); });
    page.AddAction("ShowRewarded", [this] { _ads->ShowRewarded("").Forget(); });
    page.AddText("PortfolioName", _portfolioName);
    page.AddAction("ShowPortfolio", [this] { _ads->ShowPortfolio(_portfolioName); });
    page.AddAction("ShowMediationDebugger", [this] { _ads->ShowMediationDebugger(); });
    page.AddAction("ShowCreativeDebugger", [this] { _ads->ShowCreativeDebugger(); });
    System<DebugConsole>().Add(this, std::move(page));
}

} // namespace VornGames::Framework::Ads
