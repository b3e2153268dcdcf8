#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "playtest/PlaytestTest.h"

namespace Playtest {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;

using ToMenuTest = PlaytestTest;

// A game left where nothing leads on must fail soon, not after the whole patience that a match and its rewards get,
// and must say where it was left. Here the popup's close button is all there is to tap, and it closes nothing.
TEST_F(ToMenuTest, GivesUpSoonWhereTapsLeadNowhereSayingWhatIsShown) {
    std::int64_t framesAtStart = 0;
    AddProbe("open-popup", [&](Driver&) {
        Scenes::GetActive().GetTop().Find("popup")->SetActive(true);
        framesAtStart = Time::GetFrameCount();
    });

    EXPECT_THAT(Play("open-popup\nto-menu"), AllOf(HasSubstr("test.play:3: nothing leads on to the landing screen's "
                                                             "Play; shown: "),
                                                   HasSubstr("\"In the way\", \"NEAR\"")));
    constexpr std::int64_t ALittleOverHalfAMinute = 40 * 60;
    EXPECT_LT(Time::GetFrameCount() - framesAtStart, ALittleOverHalfAMinute);
}

} // namespace
} // namespace Playtest
