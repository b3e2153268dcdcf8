/*
 * Checks an event in which watched ads raise a count, and the count unlocks milestones that can be
 * claimed for rewards. The first tests need no running game: they pin down the arithmetic of the
 * bar and the countdown text. For the rest, the fixture puts fake ads behind the gateway, Activate
 * hands an event's content to the service, Watch plays an ad to its end, and Claim takes a
 * milestone by its sorted place. Restart stands for a relaunch, after which counts and claims must
 * still be found under the event's id.
 */
#include "engine/ui/UiQuery.h"
#include "events/rewarded_meter/RewardedMeterEventConfig.h"
#include "events/rewarded_meter/RewardedMeterProgress.h"
#include "events/rewarded_meter/RewardedMeterService.h"
#include "events/rewarded_meter/screens/RewardedMeterScreen.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "rewards/RewardsTest.h"
#include "rewards/reveal/screens/RewardSequenceScreen.h"
#include "shop/packs/FakeAds.h"

namespace Events {
namespace {

using Content::LiveOps::ActivationType;
using Shop::RewardType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<Milestone> At(std::initializer_list<int> counts) {
    std::vector<Milestone> milestones;
    for (const int count : counts)
        milestones.push_back({.reward = {RewardType::Currency, "gold", 10}, .rewardedCount = count});
    return milestones;
}

TEST(RewardedMeterProgressTest, TheCountTheFillAndThePlacesFollowTheMilestones) {
    struct Row {
        std::vector<int> counts;
        int watched;
        RewardedMeterProgress progress;
        float fill;
    };
    // Milestones stand at even distances whatever their counts, the first at 0 and the last at 1.
    // With {2, 2, 6} and 4 watched, the first of two gaps is done and (4 - 2) / (6 - 2) of the
    // second, so the fill is 1.5 / 2 = 0.75. A lone milestone has no gap: its bar is empty until
    // it is reached, then full. The progress holds the count watched, the next count to reach,
    // which stays at the last one in the end, and whether all are reached.
    const std::vector<Row> rows{
        {{1, 3, 5}, 0, {0, 1, false}, 0},     {{1, 3, 5}, 1, {1, 3, false}, 0},
        {{1, 3, 5}, 2, {2, 3, false}, 0.25f}, {{1, 3, 5}, 4, {4, 5, false}, 0.75f},
        {{1, 3, 5}, 5, {5, 5, true}, 1},      {{1, 3, 5}, 9, {9, 5, true}, 1},
        {{4}, 3, {3, 4, false}, 0},           {{4}, 4, {4, 4, true}, 1},
        {{2, 2, 6}, 4, {4, 6, false}, 0.75f}, {{1, 2, 3, 4, 5}, 3, {3, 4, false}, 0.5f},
    };
    for (const Row& row : rows) {
        std::vector<Milestone> milestones;
        for (const int count : row.counts)
            milestones.push_back(At({count})[0]);
        SCOPED_TRACE(::testing::Message() << row.counts.size() << " milestones, " << row.watched << " watched");
        EXPECT_EQ(RewardedMeterProgress::Of(milestones, row.watched), row.progress);
        EXPECT_FLOAT_EQ(RewardedMeterProgress::GetFill(milestones, row.watched), row.fill);
    }
    // Places agree with the fill: three milestones share out the 800 evenly, and a lone one stands
    // at the far end, where its fill jumps to.
    EXPECT_FLOAT_EQ(RewardedMeterProgress::GetItemPosition(800, 3, 0), 0);
    EXPECT_FLOAT_EQ(RewardedMeterProgress::GetItemPosition(800, 3, 1), 400);
    EXPECT_FLOAT_EQ(RewardedMeterProgress::GetItemPosition(800, 3, 2), 800);
    EXPECT_FLOAT_EQ(RewardedMeterProgress::GetItemPosition(800, 1, 0), 800);
}

TEST(RewardedMeterProgressTest, TheTimeLeftReadsInHoursMinutesAndSeconds) {
    // Hours are not carried into days, so 90061 seconds read as 25h 01m 01s and 360000 take three
    // digits. A time already past reads as zero.
    const std::vector<std::pair<std::int64_t, const char*>> rows{{0, "00h 00m 00s"},
                                                                 {3725, "01h 02m 05s"},
                                                                 {90061, "25h 01m 01s"},
                                                                 {360000, "100h 00m 00s"},
                                                                 {-5, "00h 00m 00s"}};
    for (const auto& [seconds, text] : rows)
        EXPECT_EQ(GetRemainingTimeString(seconds), text) << seconds;
}

class RewardedMeterTest : public Testing::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        ads = Scope().Instantiate<Testing::FakeAds>();
        // Done after the base SetUp, which has to provide the gateway first. Warnings logged until
        // then are dropped, because the tests count those of their own events.
        Get<VornGames::Framework::IVornFrameworkGateway>()->Services.Ad = ads;
        TakeWarnings();
    }

    // Looked up on each call rather than kept: there is no service until an event has something to
    // give, and a kept one would not follow a Restart.
    static Ref<RewardedMeterService> Meter() { return Get<RewardedMeterService>(); }
    // The rewards are raw JSON put in place of {}, and the doubled braces are how fmt writes
    // single ones. The default end is worked out anew at each call, a day ahead.
    static void Activate(std::string id, std::string_view rewards, std::int64_t end = Clock::GetUnixTime() + 86'400) {
        GetEventConfig("RewardedMeter")
            .Initialize({.id = std::move(id),
                         .templateId = "rewarded_meter",
                         .config = ParseJson(fmt::format(R"({{"rewards": {}}})", rewards)),
                         .endDateSec = end},
                        ActivationType::Ongoing);
    }
    static std::vector<Milestone> Milestones() {
        std::vector<Milestone> milestones;
        EXPECT_TRUE(Meter()->TryGetRewards(milestones));
        return milestones;
    }

    // Waits until the ad shows or the watch ends without one. In the second case there is nothing
    // to finish, and the argument has no effect.
    RewardedMeterService::WatchResult Watch(bool watched) {
        const Task<RewardedMeterService::WatchResult> watch = Meter()->WatchAd();
        if (RunUntil([&] { return ads->IsShowing() || watch.IsDone(); }) && ads->IsShowing())
            ads->Finish(watched);
        return Await(watch);
    }

    Ref<Testing::FakeAds> ads;
};

// Listed as 5, 1, 3, so that a milestone's place in the content differs from its sorted place.
constexpr std::string_view ThreeGolds = R"([
    {"rewardType": "Gold", "amount": 50, "rewardedCount": 5},
    {"rewardType": "Gold", "amount": 10, "rewardedCount": 1},
    {"rewardType": "Gold", "amount": 30, "rewardedCount": 3}])";

TEST_F(RewardedMeterTest, MilestonesAreSortedByTheirAdsAndClaimedByThatPlace) {
    Activate("meter_1", ThreeGolds);
    std::vector<int> counts;
    for (const Milestone& milestone : Milestones())
        counts.push_back(milestone.rewardedCount);
    EXPECT_THAT(counts, ElementsAre(1, 3, 5));
    // The key joins the event's id and the sorted place, so 1 is the milestone of three ads, which
    // the content lists last.
    EXPECT_EQ(Meter()->GetClaimKey(1), "RewardedMeter_IsClaimed_meter_1_1");
    EXPECT_EQ(Milestones()[1].reward.amount, 30);
}

TEST_F(RewardedMeterTest, EachMilestoneThatCannotBeGivenIsLeftOutWithOneWarning) {
    const std::vector<std::pair<const char*, const char*>> rows{
        {R"({"rewardType": "Costume", "id": "mime", "amount": 1, "rewardedCount": 2})", "reward type 'Costume'"},
        {R"({"rewardType": "gold", "amount": 10, "rewardedCount": 2})", "reward type 'gold'"},
        {R"({"rewardType": "Gear", "id": "no_such_gear", "amount": 1, "rewardedCount": 2})", "no_such_gear"},
        {R"({"rewardType": "Chest", "id": "no_such_chest", "amount": 1, "rewardedCount": 2})", "no_such_chest"},
        {R"({"rewardType": "Gem", "amount": 0, "rewardedCount": 2})", "amount is nothing"},
        {R"({"rewardType": "Gem", "amount": 5, "rewardedCount": -1})", "needs no ads"},
        {R"({"rewardType": "Gem", "amount": "lots", "rewardedCount": 2})", "amount"},
        {R"("Gem")", "milestone 1"},
    };
    // The Ticket is valid and comes first, so a meter is still made and the faulty row has index
    // 1, which the last fault names as "milestone 1". The fault in the id makes each row an event
    // of its own.
    for (const auto& [row, fault] : rows) {
        Activate(fmt::format("meter_{}", fault),
                 fmt::format(R"([{{"rewardType": "Ticket", "amount": 1, "rewardedCount": 1}}, {}])", row));
        const std::vector<std::string> warnings = TakeWarnings();
        ASSERT_EQ(warnings.size(), 1u) << row;
        EXPECT_THAT(warnings[0], HasSubstr(fault));
        EXPECT_EQ(Milestones().size(), 1u) << row;
    }
}

TEST_F(RewardedMeterTest, AnEventWithNothingToGiveStaysOff) {
    for (const char* rewards :
         {"[]", R"([{"rewardType": "Trail", "id": "flames", "amount": 1, "rewardedCount": 1}])"}) {
        Activate("meter_empty", rewards);
        EXPECT_FALSE(Meter()) << "nothing to give makes no meter: " << rewards;
        const std::vector<std::string> warnings = TakeWarnings();
        ASSERT_FALSE(warnings.empty());
        // The Trail that cannot be given may log a line of its own first, so the last warning is
        // the one checked.
        EXPECT_THAT(warnings.back(), HasSubstr("stays off"));
    }
    // Content that cannot be read keeps the event off too, with one line rather than an error.
    Activate("meter_bad", R"("many")");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("stays off")));
    // One that has something to give makes it, and a later empty one leaves it as it was.
    Activate("meter_full", ThreeGolds);
    Activate("meter_empty", "[]");
    EXPECT_EQ(Milestones().size(), 3u);
}

TEST_F(RewardedMeterTest, TheCountBelongsToItsEventAndSurvivesARelaunch) {
    Activate("meter_a", ThreeGolds);
    EXPECT_EQ(Watch(true), RewardedMeterService::WatchResult::Counted);
    EXPECT_EQ(Watch(false), RewardedMeterService::WatchResult::NotWatched);
    ads->hasRewarded = false;
    EXPECT_EQ(Watch(true), RewardedMeterService::WatchResult::NoAd);
    ads->hasRewarded = true;
    std::vector<int> reported;
    // Subscribed with the count at 1, so the three ads that follow are reported as 2, 3 and 4.
    Meter()->OnRewardedAmountChanged.Subscribe(ads, [&](int count) { reported.push_back(count); });
    for (int i = 0; i < 3; ++i)
        Watch(true);
    // An ad watched anywhere else, as for a kept streak, is none of the meter's.
    ads->OnRewardedShown.Raise(true);
    EXPECT_EQ(Meter()->GetRewardedAmount(), 4);
    EXPECT_THAT(ads->shownPlacements, ::testing::Each(std::string{"rewarded_meter"}));

    Restart();
    Activate("meter_a", ThreeGolds);
    EXPECT_EQ(Meter()->GetRewardedAmount(), 4);
    Activate("meter_b", ThreeGolds);
    EXPECT_EQ(Meter()->GetRewardedAmount(), 0);
    Meter()->AddRewardedAmount();
    EXPECT_EQ(Meter()->GetRewardedAmount(), 1);
    // The listener was on the service from before Restart, so the count added to meter_b is not in
    // its list.
    EXPECT_THAT(reported, ElementsAre(2, 3, 4));
}

TEST_F(RewardedMeterTest, AReachedMilestoneWaitsUntilClaimedOnce) {
    Activate("meter_c", ThreeGolds);
    EXPECT_FALSE(Meter()->HasAnyRewardToClaim());
    // Three ads reach the milestones of 1 and 3, at places 0 and 1. The one of 5, at place 2,
    // stays unclaimed to the end but is not reached, so it does not count as a reward to claim.
    for (int i = 0; i < 3; ++i)
        Meter()->AddRewardedAmount();
    EXPECT_TRUE(Meter()->HasAnyRewardToClaim());
    EXPECT_TRUE(Meter()->Claim(0).has_value());
    EXPECT_TRUE(Meter()->HasAnyRewardToClaim());
    EXPECT_FALSE(Meter()->Claim(2).has_value()) << "not reached";
    EXPECT_EQ(Meter()->Claim(1)->amount, 30);
    EXPECT_FALSE(Meter()->HasAnyRewardToClaim());
    EXPECT_FALSE(Meter()->Claim(1).has_value()) << "claimed already";
    // A new event starts with fresh claims.
    Activate("meter_d", ThreeGolds);
    Meter()->AddRewardedAmount();
    EXPECT_TRUE(Meter()->HasAnyRewardToClaim());
}

TEST_F(RewardedMeterTest, TheEndTimeWaitsForServerTime) {
    // The end is in the content from the start, but it is withheld while no server time is known.
    Activate("meter_e", ThreeGolds, 1'900'000'000);
    std::int64_t end = 0;
    EXPECT_FALSE(Meter()->TryGetEndTime(end));
    SetServerTime();
    EXPECT_TRUE(Meter()->TryGetEndTime(end));
    EXPECT_EQ(end, 1'900'000'000);
}

TEST_F(RewardedMeterTest, AClaimedChestMilestoneGrantsEveryChestBeforeTheFirstReveal) {
    Activate("meter_f", R"([{"rewardType": "Chest", "id": "chest_wood", "amount": 2, "rewardedCount": 1}])");
    const Ref<UIFrame> frame =
        MakeFrame({"screens/events/RewardedMeter", "screens/rewards/RewardSequence", "screens/Toast"});
    frame->Open<UI::RewardedMeterScreen>();
    RunFor(1);
    const float gold = GetBalance("gold");
    UiQuery::FindByText("x2").at(0)->GetComponentInParent<Button>()->Click();
    RunFor(0.5);
    EXPECT_EQ(UiQuery::FindByText("Watch more optional ad").size(), 1u);
    EXPECT_EQ(GetBalance("gold"), gold) << "not reached yet";
    EXPECT_FALSE(Meter()->IsClaimed(0));

    Meter()->AddRewardedAmount();
    UiQuery::FindByText("x2").at(0)->GetComponentInParent<Button>()->Click();
    // Both chests' gold before any frame, and so before the first reveal has even opened.
    std::size_t chestGold = 0;
    // Adds one for each gold entry logged under the meter's category, so two chests make two.
    for (const Json& change : GetEvents("currency_change"))
        chestGold += change["category"] == "rewarded_meter" && change["currency_type"] == "gold";
    EXPECT_EQ(chestGold, 2u);
    EXPECT_GE(GetBalance("gold"), gold + 60);
    const float granted = GetBalance("gold");
    RunUntil([&] { return frame->IsOpened<Rewards::RewardSequenceScreen>(); });

    // A quit during the first reveal keeps all of it, and the milestone stays claimed.
    Restart();
    Activate("meter_f", R"([{"rewardType": "Chest", "id": "chest_wood", "amount": 2, "rewardedCount": 1}])");
    // Equal, so the reveal that was cut short neither lost gold nor granted it again.
    EXPECT_EQ(GetBalance("gold"), granted);
    EXPECT_TRUE(Meter()->IsClaimed(0));
    EXPECT_FALSE(Meter()->HasAnyRewardToClaim());
}

TEST_F(RewardedMeterTest, ACurrencyMilestoneIsGrantedOnceThoughTheScreenClosesDuringItsFlight) {
    Activate("meter_g", R"([{"rewardType": "Gem", "amount": 25, "rewardedCount": 1}])");
    Meter()->AddRewardedAmount();
    const Ref<UIFrame> frame =
        MakeFrame({"screens/events/RewardedMeter", "screens/rewards/RewardSequence", "screens/Toast"});
    const Ref<UI::RewardedMeterScreen> screen = frame->Open<UI::RewardedMeterScreen>();
    RunFor(1);
    const float gems = GetBalance("gem");
    UiQuery::FindByText("x25").at(0)->GetComponentInParent<Button>()->Click();
    // Closed without a frame after the click, so the flight loses its screen. The three seconds
    // that follow leave time for a second grant to show up in the balance.
    screen->Close();
    RunFor(3);
    EXPECT_EQ(GetBalance("gem"), gems + 25);
    // A currency milestone is logged under reward_meter, while the chest contents above are logged
    // under rewarded_meter; a search for one does not find the other.
    EXPECT_EQ(GetEvents("currency_change").back()["category"], "reward_meter");
}

} // namespace
} // namespace Events
