/*
 * Runs the ad service against the local SDK and checks what callers, the screen and the event
 * records get to see. The trouble setting makes the SDK withhold ads, fail to display them or stay
 * silent, while RunFor moves time on so that delays can be checked from both sides. Tests that
 * need loaded ads begin with StartAndLoad; those about loading or startup take these steps
 * themselves. The fixture's config removes two pacing delays and the automatic banner, so that an
 * ad can be shown right after loading.
 */
#include "ads_privacy/AdsPrivacyTest.h"
#include "engine/platform/window/Display.h"
#include "framework/common/VornFrameworkData.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using Trouble = Standins::LocalMediationSdk::Trouble;

constexpr const char* Promotion = "PortfolioPromo.Default";

class AdServiceTest : public AdsPrivacyTest {
protected:
    AdServiceTest() {
        PublishFrameworkConfig({{"timeBeforeFirstInterstitial", 0},
                                {"delayBetweenRewardedVideoAndInterstitial", 0},
                                {"autoShowBanner", false}});
    }

    // The two seconds give the first loads time to finish; after Start alone, a rewarded request
    // is still refused.
    void StartAndLoad() {
        Start();
        RunFor(2);
    }
    void WatchAd() { Answer("finishAdButton"); }
    static std::vector<Json> GetImpressions() { return FindRecords("app_events", "event", "ad_impression"); }

    // Owner of the tests' subscriptions and callbacks.
    const Owned<Object> listener = Make<Object>();
};

TEST_F(AdServiceTest, AnInterstitialHoldsTheGameUntilItIsClosed) {
    StartAndLoad();
    std::vector<bool> reports;
    Ad().OnInterstitialShown.Subscribe(listener, [&](bool value) { reports.push_back(value); });
    Time::SetTimeScale(0.5f);
    // The largest int stands for no ad having been shown yet.
    EXPECT_EQ(Ad().GetSecondsSinceLastAd(), std::numeric_limits<int>::max());

    const Task<bool> shown = Ad().ShowInterstitial("Classic_Win", false, {{"tour", "harbour"}});
    // Just short of the moment when the close button may appear.
    RunFor(1.9);
    EXPECT_TRUE(UiQuery::FindById("closeAdButton").empty());
    // The match's slow motion goes on setting its scale behind the ad.
    Time::SetTimeScale(0.25f);
    const double gameTime = Time::GetTime();
    RunFor(10);
    EXPECT_FALSE(shown.IsDone());
    // Neither the scale set before the ad nor the one set during it may let game time advance.
    EXPECT_EQ(Time::GetTime(), gameTime);

    Press("closeAdButton");
    EXPECT_TRUE(shown.GetResult());
    EXPECT_THAT(reports, ElementsAre(true, true, false));
    // The waits of 1.9 and 10 seconds add up to 11.9, reported in whole seconds.
    EXPECT_EQ(Ad().GetSecondsSinceLastAd(), 11);
    RunFor(1);
    EXPECT_GT(Time::GetTime(), gameTime);
    EXPECT_EQ(GetImpressions().at(0)["parameters"], (Json{{"ad_platform", "Local"},
                                                          {"ad_source", "placeholder"},
                                                          {"ad_unit_name", "interstitial"},
                                                          {"ad_format", "interstitial"},
                                                          {"value", 0.01},
                                                          {"currency", "USD"}}));
    EXPECT_THAT(FindRecords("app_events", "event", "custom_ad_impression").at(0).dump(),
                testing::AllOf(testing::HasSubstr("classic_win_interstitial"), testing::HasSubstr("harbour")));
}

TEST_F(AdServiceTest, ARewardedAdPaysOnlyWhoeverWatchesFiveSecondsOfIt) {
    StartAndLoad();
    // The values lie on both sides of five seconds. The short watch after the paid one shows that
    // a reward does not carry over to the next ad.
    for (const double watched : {4.9, 5.2, 1.0}) {
        const Task<bool> rewarded = Ad().ShowRewarded("spin");
        RunFor(watched);
        Answer("closeAdButton");
        EXPECT_EQ(rewarded.GetResult(), watched > 5) << watched;
    }
}

TEST_F(AdServiceTest, ARewardedRequestThatCannotRunAnswersFalse) {
    Start();
    EXPECT_FALSE(Ad().ShowRewarded("not loaded yet").GetResult());
    RunFor(2);

    const Task<bool> first = Ad().ShowRewarded("first");
    // Even a network that has the next ad ready during this one.
    Sdk().Load(Ads::AdFormat::Rewarded, "rewarded");
    RunFor(1);
    // With another ad loaded, the refusal must come from the first one still being open. The first
    // request must still get its own answer.
    EXPECT_FALSE(Ad().ShowRewarded("second").GetResult());
    WatchAd();
    EXPECT_TRUE(first.GetResult());

    Sdk().trouble = Trouble::FailsToDisplay;
    // A reported failure must be answered almost at once, whereas an SDK that says nothing is
    // given up within 11 seconds.
    EXPECT_FALSE(Await(Ad().ShowRewarded("fails"), 0.1));
    RunFor(1);
    Sdk().trouble = Trouble::Silent;
    EXPECT_FALSE(Await(Ad().ShowRewarded("never starts"), 11));

    Sdk().trouble = Trouble::None;
    Sdk().Load(Ads::AdFormat::Rewarded, "rewarded");
    RunFor(1);
    // An ad has been loaded by now, so the refusal below comes from the destruction and not from a
    // lack of ads.
    Ad().DestroyAds();
    EXPECT_FALSE(Ad().ShowRewarded("destroyed").GetResult());
}

TEST_F(AdServiceTest, OtherAdsThatNeverAppearCountAsShownAfterThreeSeconds) {
    StartAndLoad();
    Sdk().trouble = Trouble::Silent;
    const std::array requests{Ad().ShowInterstitial("win"), Ad().ForceToShowAppOpen()};
    // Stops at 2.9 and then 3.1 seconds, to catch the limit between them. Unlike a rewarded
    // request, these answer true, so a caller can carry on.
    RunFor(2.9);
    EXPECT_FALSE(requests[0].IsDone() || requests[1].IsDone());
    RunFor(0.2);
    EXPECT_TRUE(requests[0].GetResult() && requests[1].GetResult());
}

TEST_F(AdServiceTest, LoadsAreRetriedAtGrowingIntervals) {
    Sdk().trouble = Trouble::NoFill;
    int failures = 0;
    // Counts interstitial failures alone; those of the other formats would blur the number.
    Sdk().GetReports(Ads::AdFormat::Interstitial).OnLoadFailed.Subscribe(listener, [&] { ++failures; });
    Start();
    RunFor(10);
    // The attempts fall at 0, 1, 3 and 8 seconds, which makes four within the ten.
    EXPECT_EQ(failures, 4) << "at once, and after 1, 2 and 5 more seconds";
    EXPECT_FALSE(Ad().ShowInterstitial("win").GetResult());

    Sdk().trouble = Trouble::None;
    RunFor(11);
    EXPECT_TRUE(Ad().HasInterstitial("") && Ad().HasRewardedVideo("") && Ad().HasAppOpen(""));
}

TEST_F(AdServiceTest, PremiumEndsAllButRewardedAds) {
    StartAndLoad();
    Ad().ShowBanner();
    ASSERT_TRUE(WaitFor("PlaceholderBanner"));
    EXPECT_GT(System<Display>().GetSafeArea().min.y, 100);

    VornFrameworkData::SetPremium(true);
    // Asked for again on purpose: premium must refuse a new banner as well as remove the present
    // one.
    Ad().ShowBanner();
    RunFor(1);
    EXPECT_FALSE(IsShown("PlaceholderBanner"));
    EXPECT_EQ(System<Display>().GetSafeArea().min.y, 0);
    EXPECT_FALSE(Ad().ShowInterstitial("win").GetResult());
    const Task<bool> rewarded = Ad().ShowRewarded("spin");
    WatchAd();
    EXPECT_TRUE(rewarded.GetResult());
}

// The menu shows once loading is over, and is laid out around the banner from then: whether the banner comes or no
// ad fills it, nothing moves. Only hiding it gives its place back.
class BannerPlaceTest : public AdServiceTest, public testing::WithParamInterface<Trouble> {};

TEST_P(BannerPlaceTest, IsKeptFromTheEndOfLoading) {
    PublishFrameworkConfig({{"autoShowBanner", true}});
    Sdk().trouble = GetParam();
    Start();
    // Taken as soon as loading is over, as the measure for the checks that follow.
    const float bottom = System<Display>().GetSafeArea().min.y;
    EXPECT_GT(bottom, 100);

    EXPECT_EQ(WaitFor("PlaceholderBanner"), GetParam() == Trouble::None);
    EXPECT_EQ(System<Display>().GetSafeArea().min.y, bottom);
    // Without a fill there is no banner and the loop does nothing; otherwise the banner's top edge
    // must meet the bottom of the safe area.
    for (const Ref<Node>& banner : UiQuery::FindByComponent("PlaceholderBanner"))
        EXPECT_EQ(banner->GetComponent<RectTransform>()->GetScreenRect().max.y, bottom);

    Ad().HideBanner();
    RunFor(1);
    EXPECT_EQ(System<Display>().GetSafeArea().min.y, 0);
}

INSTANTIATE_TEST_SUITE_P(Loads, BannerPlaceTest, testing::Values(Trouble::None, Trouble::NoFill));

TEST_F(AdServiceTest, ABannerAskedForBeforeTheSdkIsUpComesAfterwards) {
    // The request comes before startup and must be remembered until the SDK can serve it.
    Ad().ShowBanner();
    StartAndLoad();
    EXPECT_TRUE(IsShown("PlaceholderBanner"));
}

TEST_F(AdServiceTest, ARestartKeepsTheSdkAndThePacingAndRenewsTheCrossPromotion) {
    StartAndLoad();
    Ad().ShowInterstitial("win").Forget();
    WatchAd();
    Restart();
    // A second restart would bring out anything that piles up with each one.
    Restart();
    RunFor(2);
    EXPECT_EQ(Sdk().GetInitializeCount(), 1);
    EXPECT_TRUE(Ad().HasInterstitial(""));
    // An ad is loaded, so it is the pacing from before the restarts that holds it back.
    EXPECT_FALSE(Ad().CanShowInterstitial(""));

    int reports = 0;
    Ad().OnRewardedShown.Subscribe(listener, [&] { ++reports; });
    Ad().ShowRewarded("spin").Forget();
    WatchAd();
    // Subscriptions doubled by the restarts would raise this count, and likewise the two
    // impressions below, one for the interstitial and one for the rewarded ad.
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(GetImpressions().size(), 2u);

    std::vector<bool> results;
    const Callback<bool> note{listener, [&](bool result) { results.push_back(result); }};
    // Differs from the real placement in its capitals alone and must be refused, since ids are
    // matched exactly.
    Ad().ShowPortfolio("portfoliopromo.default", note);
    Ad().ShowPortfolio(Promotion, note);
    WatchAd();
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(AdServiceTest, ASilentSdkIsAskedAgainAndItsLateReportCounts) {
    Sdk().trouble = Trouble::Silent;
    Composition::StartServices();
    // Startup waits for the silent SDK, but not forever: it goes on between 29 and 32 seconds,
    // with the ads not ready.
    EXPECT_FALSE(RunUntilReady(29));
    ASSERT_TRUE(RunUntilReady(3));
    EXPECT_FALSE(Ad().IsReady());
    ASSERT_TRUE(RunUntil([] { return Sdk().GetInitializeCount() == 2; }));

    Sdk().trouble = Trouble::None;
    // Two reports, as if both requests were answered late. The service must take them as one
    // start, so the interstitial at the end leaves a single impression.
    for (int report = 0; report < 2; ++report)
        Sdk().OnInitialized.Raise(Ads::IMediationSdk::ConsentDialogState::Applies);
    RunFor(120);
    // Two minutes later there has been no third request, so the late report has ended the retries.
    EXPECT_EQ(Sdk().GetInitializeCount(), 2);
    EXPECT_TRUE(Ad().IsReady() && Ad().ShouldShowConsent() && Ad().HasPortfolio(Promotion));
    Ad().ShowInterstitial("win").Forget();
    WatchAd();
    EXPECT_EQ(GetImpressions().size(), 1u);
}

} // namespace
} // namespace Testing
