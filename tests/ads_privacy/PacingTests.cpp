/*
 * Checks when interstitials and app open ads may be shown, on a clock that the tests move
 * themselves. A table row holds a configuration, the events that happen after launch, the second
 * at which the rules are asked and the expected answer. For each row Begin wipes the preferences
 * and relaunches, a new rules object replays the events, GoTo moves the clock and the answer is
 * compared. Begin has to come before the rules object is built, because it creates the configs
 * that object is given.
 */
#include "ads_privacy/ads/pacing/AppOpenAdDisplayConditions.h"
#include "ads_privacy/ads/pacing/InterstitialAdDisplayConditions.h"
#include "engine/platform/storage/Preferences.h"
#include "framework/common/VornFrameworkData.h"
#include "support/EngineTest.h"

namespace {

using namespace VornGames::Framework;
using Config = Configs::VornFrameworkConfigData;
using Placement = Ads::AppOpenAdDisplayConditions::Placement;

// The interstitial test takes whatever is neither Game nor Interstitial for a rewarded video, and
// the app open test does the same with what its own branches leave over. A Game row in the app
// open tables, or a ColdStartAd among the interstitials, would thus be replayed as a video without
// a reward.
enum Happening { Game, Interstitial, Reward, NoReward, ColdStartAd, ResumeAd, ResumeWithoutAd };

struct Case {
    const char* name;
    Config config;
    /// At second 100.
    std::vector<Happening> history;
    // In seconds since the launch. A row with a history has already been moved to second 100, so a
    // smaller value there would ask for a step back in time.
    double askedAt;
    bool isAllowed;
    // Rows that name no count run as the second session, the earliest in which the default
    // thresholds let an app open ad through.
    int sessions = 2;
};

class PacingTest : public Testing::EngineTest {
protected:
    /// A new player's launch.
    void Begin(const Case& each) {
        // Wiped before the relaunch, so that the new launch finds nothing of the row before.
        System<Preferences>().DeleteAll();
        Relaunch();
        configs = Make<Configs::VornFrameworkConfigs>();
        configs->SetData(each.config);
        VornFrameworkData::SetSessionCount(each.sessions);
        // The launch moment on the real clock. If that clock reads 1000 with 3 unscaled seconds
        // gone, this is 997, and GoTo(100) lands on 1097.
        _launchTime = Clock::GetRealTime() - Time::GetUnscaledTime();
        if (!each.history.empty())
            GoTo(100);
    }

    /// Lands on that very second, which stepping by sixtieths would miss.
    void GoTo(double second) {
        // Only the remaining distance is advanced, so the argument counts from the launch and
        // repeated calls do not add up.
        Clock::Advance(_launchTime + second - Clock::GetRealTime());
        Time::Detail::BeginFrame();
    }

    // Replaced by each Begin, so a rules object belongs to the Begin just before it.
    Owned<Configs::VornFrameworkConfigs> configs;

private:
    double _launchTime = 0;
};

TEST_F(PacingTest, InterstitialsKeepTheirDistance) {
    // The ads of these rows happen at second 100, so the usual gap of 20 ends at 120 and this
    // delay at 130. Two games after the reward lift the delay at 120, while two games before the
    // interstitial do not even help at 125.
    const Config longRewardDelay{.delayBetweenRewardedVideoAndInterstitial = 30};
    const Config threeLevels{.levelsBeforeFirstInterstitial = 3};
    const std::vector<Case> cases{
        {"too soon after the launch", {}, {}, 9.75, false},
        {"just late enough after the launch", {}, {}, 10, true},
        {"one level short of the first", threeLevels, {Game, Game}, 500, false},
        {"enough levels for the first", threeLevels, {Game, Game, Game}, 100, true},
        {"the first, just after a reward", {}, {Reward}, 104.75, false},
        {"the first, once the reward's delay is over", {}, {Reward}, 105, true},
        {"the first, after a video that was closed early", {}, {NoReward}, 100, true},
        {"games do not shorten the gap", {}, {Interstitial, Game, Game, Game, Game, Game}, 119.75, false},
        {"the gap is over", {}, {Interstitial}, 120, true},
        {"the reward's delay outlasts the gap", longRewardDelay, {Interstitial, Reward, Game}, 129.75, false},
        {"that delay is over", longRewardDelay, {Interstitial, Reward}, 130, true},
        {"enough games make up for that delay", longRewardDelay, {Interstitial, Reward, Game, Game}, 120, true},
        {"only games since the last count", longRewardDelay, {Game, Game, Interstitial, Reward}, 125, false},
    };
    for (const Case& each : cases) {
        Begin(each);
        // Built anew for each row, since the level and game counts are fed into it by the calls
        // below.
        Ads::InterstitialAdDisplayConditions rules{configs};
        for (const Happening happening : each.history) {
            if (happening == Game)
                rules.IncreaseInterstitialCounter();
            else if (happening == Interstitial)
                rules.InterstitialDisplayed();
            else
                rules.RewardedVideoDisplayed(happening == Reward);
        }
        GoTo(each.askedAt);
        EXPECT_EQ(rules.AreConditionsMet(), each.isAllowed) << each.name;
    }
}

// The interstitial is recorded on a temporary object and the question goes to another. That one
// waits until second 19, not the 10 of a first ad, so the interstitial is remembered outside the
// object. Of the gap of 20 one second counts as gone at launch. The reward at 19 then starts a
// full gap, which ends at 39.
TEST_F(PacingTest, ARewardRestartsTheGapAndALaunchCountsAsOneSecondIntoIt) {
    Begin({});
    Ads::InterstitialAdDisplayConditions{configs}.InterstitialDisplayed();
    Ads::InterstitialAdDisplayConditions rules{configs};
    GoTo(18.75);
    EXPECT_FALSE(rules.AreConditionsMet());
    GoTo(19);
    EXPECT_TRUE(rules.AreConditionsMet());

    rules.RewardedVideoDisplayed(true);
    GoTo(38.75);
    EXPECT_FALSE(rules.AreConditionsMet());
    GoTo(39);
    EXPECT_TRUE(rules.AreConditionsMet());
}

TEST_F(PacingTest, AppOpenAdsKeepTheirDistance) {
    // With a duration of 0 only the resumes matter: two without an ad make room for one on the
    // third.
    const Config everyThird{.appOpenAdCooldownDuration = 0, .appOpenAdCooldownLaunch = 2};
    // Counted from the event at second 100, these delays end at 130 and 140, and the rows ask a
    // quarter of a second before and exactly then.
    const Config afterOthers{.appOpenAdCooldownInterstitial = 30, .appOpenAdCooldownRewardedVideo = 40};
    const std::vector<Case> coldStarts{
        {"the first session", {}, {}, 0, false, 1},
        {"the second session", {}, {}, 0, true, 2},
        {"switched off", {.appOpenAdOnColdStart = false}, {}, 0, false},
        {"no cooldown applies", {}, {ColdStartAd}, 100, true},
    };
    const std::vector<Case> resumes{
        {"the first session", {}, {}, 0, false, 1},
        {"the second session", {}, {}, 0, true, 2},
        {"switched off", {.appOpenAdOnSoftLaunch = false}, {}, 0, false},
        {"its own threshold", {.sessionBeforeFirstAppOpenSoftLaunchSoftLaunch = 3}, {}, 0, false, 3},
        {"the cold start's threshold", {.sessionBeforeFirstAppOpenColdStartSoftLaunch = 3}, {}, 0, false, 3},
        {"within the cooldown", {}, {ColdStartAd}, 159.75, false},
        {"the cooldown is over", {}, {ResumeAd}, 160, true},
        {"just after an interstitial", afterOthers, {Interstitial}, 129.75, false},
        {"long enough after an interstitial", afterOthers, {Interstitial}, 130, true},
        {"just after a reward", afterOthers, {Reward}, 139.75, false},
        {"long enough after a reward", afterOthers, {Reward}, 140, true},
        {"after a video that was closed early", afterOthers, {NoReward}, 100, true},
        {"one resume short", everyThird, {ResumeWithoutAd}, 100, false},
        {"enough resumes", everyThird, {ResumeWithoutAd, ResumeWithoutAd}, 100, true},
        {"an ad on resuming starts the count again",
         everyThird,
         {ResumeWithoutAd, ResumeWithoutAd, ResumeAd},
         100,
         false},
        {"one at a cold start does not", everyThird, {ResumeWithoutAd, ResumeWithoutAd, ColdStartAd}, 100, true},
    };
    for (const Placement placement : {Placement::ColdStart, Placement::SoftLaunch}) {
        // Both operands are named vectors, so the conditional yields a reference to one of them
        // and no table is copied.
        for (const Case& each : placement == Placement::ColdStart ? coldStarts : resumes) {
            Begin(each);
            Ads::AppOpenAdDisplayConditions rules{configs};
            for (const Happening happening : each.history) {
                if (happening == ColdStartAd || happening == ResumeAd)
                    rules.OnAdShown(happening == ColdStartAd ? Placement::ColdStart : Placement::SoftLaunch);
                else if (happening == ResumeWithoutAd)
                    rules.IncreaseSoftLaunchCounter();
                else if (happening == Interstitial)
                    rules.OnInterstitialShown(true);
                else
                    rules.OnRewardedVideoShown(happening == Reward);
            }
            GoTo(each.askedAt);
            EXPECT_EQ(rules.AreConditionsMet(placement), each.isAllowed) << each.name;
        }
    }
}

TEST_F(PacingTest, SettingTheClockBackEndsTheAppOpenCooldown) {
    Begin({});
    Ads::AppOpenAdDisplayConditions rules{configs};
    rules.OnAdShown(Placement::SoftLaunch);
    // One second before the ad was shown, the elapsed time is negative. If that counted as being
    // within the cooldown, a clock set back by a year would hold ads off for that year.
    Clock::UseVirtual(Clock::GetUtcNow() - std::chrono::seconds{1});
    EXPECT_TRUE(rules.AreConditionsMet(Placement::SoftLaunch));
}

} // namespace
