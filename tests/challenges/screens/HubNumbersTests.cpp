#include "challenges/screens/ChallengesHubScreen.h"
#include "challenges/screens/widgets/ChallengeInfoStatEntryController.h"

#include <gtest/gtest.h>

namespace Challenges::UI {
namespace {

// The popup rounds a stat up, so that a player is never shown stronger than the gear makes them, and groups thousands
// the same way on every device.
TEST(ChallengeInfoStat, RoundsUpAndGroupsThousands) {
    struct Case {
        float value;
        const char* shown;
    };
    for (const Case& each : {Case{0, "0"},
                             {12.01f, "13"},
                             {999.5f, "1,000"},
                             {1234.2f, "1,235"},
                             {1234567, "1,234,567"},
                             {-1500.5f, "-1,500"}}) {
        SCOPED_TRACE(each.value);
        EXPECT_EQ(ChallengeInfoStatEntryController::FormatStat(each.value), each.shown);
    }
}

// A reward's flight grows with its amount, from 10 icons to 40 at 50,000 and more.
TEST(ChallengesHubFlight, IconsGrowWithTheAmount) {
    struct Case {
        int amount;
        int icons;
    };
    for (const Case& each : {Case{-5, 10}, {0, 10}, {100, 10}, {30000, 28}, {50000, 40}, {80000, 40}}) {
        SCOPED_TRACE(each.amount);
        EXPECT_EQ(ChallengesHubScreen::GetFlowAmount(each.amount), each.icons);
    }
}

} // namespace
} // namespace Challenges::UI
