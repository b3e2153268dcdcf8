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

} // namespace
} // namespace Challenges::UI
