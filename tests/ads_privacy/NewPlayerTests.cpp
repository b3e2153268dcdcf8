/*
 * Plays a new player's start against the shipped ad configuration and checks when an interstitial
 * becomes allowed. The custom conditions are injected from a scope filled by hand, then matches
 * and trophies are moved around their thresholds. At the end one ad is shown to measure the gap to
 * the next.
 */
#include "ads_privacy/AdsPrivacyTest.h"
#include "app/ads/InterstitialCustomConditions.h"
#include "app/prefs/PlayerPrefDataFactory.h"
#include "core/injection/BindingScope.h"

namespace Testing {
namespace {

using NewPlayerTest = AdsPrivacyTest;

TEST_F(NewPlayerTest, TheShippedConfigurationSparesThemAdsUntilTheirConditionsEndAndSpacesThemOut) {
    Start();
    BindingScope scope;
    const Ref<CurrencySave> currencies = scope.Create<CurrencySave>();
    scope.Bind(currencies);
    scope.Bind(Get<IUserPrefs>());
    scope.Bind(Get<IVornFrameworkGateway>());
    scope.Bind(Get<CustomAdsConfigs>());
    scope.Bind(&Assets::Get<CurrencyDatabase>());
    const auto attempts =
        scope.InstantiateAndBind<PlayerPrefDataFactory, ISavableDataFactory>()->Create("attempt_count", 0);
    Owned<InterstitialCustomConditions> conditions = Make<InterstitialCustomConditions>();
    BindingScope::Inject(conditions.GetRef());
    RunFor(181);
    EXPECT_FALSE(Ad().IsBannerShowing());

    const auto isAllowedWith = [&](int matches, float trophies) {
        attempts.Set(matches);
        // ChangeCurrency takes a difference, so the present balance is subtracted from the wanted
        // one: going from 180 to 179.5 passes -0.5.
        currencies->ChangeCurrency("trophy", trophies - currencies->GetValue("trophy"), "test");
        return Ad().CanShowInterstitial("");
    };
    EXPECT_TRUE(isAllowedWith(11, 180));
    EXPECT_FALSE(isAllowedWith(11, 179.5f));
    EXPECT_FALSE(isAllowedWith(10, 180));

    ASSERT_TRUE(isAllowedWith(11, 180));
    Ad().ShowInterstitial("classic_game_win").Forget();
    Answer("finishAdButton");
    RunFor(179);
    EXPECT_FALSE(Ad().CanShowInterstitial("")) << "three minutes between two";
    RunFor(1);
    EXPECT_TRUE(Ad().CanShowInterstitial(""));

    // Asking must still work, and still allow an ad, once the conditions object is gone.
    conditions.Reset();
    EXPECT_TRUE(Ad().CanShowInterstitial(""));
}

} // namespace
} // namespace Testing
