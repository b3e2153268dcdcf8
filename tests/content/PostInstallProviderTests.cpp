/*
 * Drives the post-install milestones through a recording gateway: the test changes trophies or ad
 * revenue, switches the context, and compares the event names that reached the gateway. Milestones
 * go out on entering the main menu, so a value that changes after an entry has to wait for the
 * next one. Progress is read back from Preferences under the provider's own keys.
 */
#include "content/analytics/PostInstallProvider.h"
#include "engine/platform/storage/Preferences.h"
#include "framework/configs/ConfigInstaller.h"
#include "game_support/GameTest.h"

namespace Testing {
namespace {

using namespace Content;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t Day = 86'400;

/// Installed a day and a bit ago, and remembers what attribution is told.
struct InstallGateway : RecordingGateway {
    // The extra minute puts the install just past one full day, 86,460 seconds, so the current day
    // is 1 and advancing two days makes it 3.
    std::int64_t firstOpen = Clock::GetUnixTime() - Day - 60;
    std::vector<std::string> postInstallEvents;

    std::string GetFirstOpenTime() const override { return std::to_string(firstOpen); }
    void LogPostInstallEvent(const std::string& eventName) override { postInstallEvents.push_back(eventName); }
};

class PostInstallTest : public GameTest {
protected:
    PostInstallTest() {
        SetServerTime();
        _gateway = Scope().InstantiateAndBind<InstallGateway, VornGames::Framework::IVornFrameworkGateway>();
        _configs = Scope().InstantiateAndBind<PostInstallConfigs>();
        // The trophy list is not sorted by day: day 3 is entry 0 and day 1 is entry 1. The trophy
        // test depends on this order.
        _configs->GetData() = {.trophyMilestones = {{.day = 3, .value = 400}, {.day = 1, .value = 100}},
                               .revenueMilestones = {{.day = 1, .value = 0.5f}}};
        AddAsset<CurrencyDatabase>();
        _provider = Scope().InstantiateAndBind<PostInstallProvider>();
    }

    void SetTrophies(float trophies) const {
        // ChangeCurrency takes a difference, so the current balance is subtracted first: going
        // from 99 to 100 adds 1.
        const auto save = Get<CurrencySave>();
        save->ChangeCurrency("trophy", trophies - save->GetValue("trophy"), "test");
    }
    static void EnterMenu() { Get<ProjectInfo>()->RefreshContext(ContextType::Main); }

    Ref<InstallGateway> _gateway;
    Ref<PostInstallConfigs> _configs;
    Ref<PostInstallProvider> _provider;
};

TEST_F(PostInstallTest, ReportsEachMilestoneOnceOnItsDayInTheMenuOnly) {
    EXPECT_EQ(_provider->GetCurrentDay(), 1);
    SetTrophies(99);
    EnterMenu();
    // The menu was entered at 99, one short, and entering the game does not make up for it.
    SetTrophies(100);
    Get<ProjectInfo>()->RefreshContext(ContextType::Game);
    EXPECT_THAT(_gateway->postInstallEvents, IsEmpty());

    EnterMenu();
    EnterMenu();
    EXPECT_THAT(_gateway->postInstallEvents, ElementsAre("trophy_d1_100"));
    EXPECT_EQ(System<Preferences>().GetInt(PostInstallProvider::LastReachedTrophyMilestoneKey), 1);

    // An earlier entry of the list can no longer be reported, whatever its day.
    Clock::Advance(2 * Day);
    // It is day 3 now and 500 is above the 400 asked for, but that milestone is entry 0, before
    // the reached entry 1.
    SetTrophies(500);
    EnterMenu();
    EXPECT_THAT(_gateway->postInstallEvents, ElementsAre("trophy_d1_100"));
}

TEST_F(PostInstallTest, AddsUpAdRevenueUntilItReachesItsMilestone) {
    // The three entries see sums of 0, 0.25 and 0.375, all below 0.5; the last impression
    // completes it, so the event waits for the entry after the loop.
    for (const double revenue : {0.25, 0.125, 0.125}) {
        EnterMenu();
        _gateway->OnImpressionTracked.Raise({.Revenue = revenue});
    }
    EXPECT_FLOAT_EQ(System<Preferences>().GetFloat(PostInstallProvider::TotalRevenueFromAdsKey), 0.5f);
    EXPECT_THAT(_gateway->postInstallEvents, IsEmpty());
    EnterMenu();
    EXPECT_THAT(_gateway->postInstallEvents, ElementsAre("revenue_d1_0.5"));
}

} // namespace
} // namespace Testing
