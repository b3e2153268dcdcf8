/*
 * Drives the respawn offer through its buttons and counts the events it raises, so a press that
 * must be ignored shows up as a count that did not move. The tests play the ad's part themselves:
 * StartRespawn stands for a reward earned, ResumeOffer for an ad that gave nothing.
 */
#include "engine/ui/UiQuery.h"
#include "game_support/GameTest.h"
#include "match_modes/respawn/RespawnWithAdScreen.h"

namespace Game {
namespace {

class RespawnOffer : public Testing::GameTest {
protected:
    RespawnOffer() {
        screen = MakeFrame({"screens/match/RespawnWithAd"})->Open<RespawnWithAdScreen>();
        screen->OnWatchAdToRespawn.Subscribe(screen, [this] { ++adsAsked; });
        screen->OnRespawnStart.Subscribe(screen, [this] { ++countdowns; });
        screen->OnRespawnComplete.Subscribe(screen, [this] { ++respawns; });
        screen->OnSkip.Subscribe(screen, [this] { ++givenUp; });
        Step();
        watchAd = FindButton("RESPAWN");
        giveUp = FindButton("GIVE UP");
    }

    static Ref<Button> FindButton(std::string_view text) {
        return UiQuery::FindByText(text).at(0)->GetComponentInParent<Button>();
    }

    Ref<RespawnWithAdScreen> screen;
    Ref<Button> watchAd, giveUp;
    int adsAsked = 0, countdowns = 0, respawns = 0, givenUp = 0;
};

TEST_F(RespawnOffer, TakesNoSecondPressWhileAnAdOrACountdownRuns) {
    watchAd->Click();
    watchAd->Click();
    giveUp->Click();
    EXPECT_EQ(adsAsked, 1);
    EXPECT_EQ(givenUp, 0) << "the ad that is showing decides";

    screen->StartRespawn(3);
    screen->StartRespawn(3);
    RunFor(2);
    watchAd->Click();
    // The two runs add up to 4, past the countdown of 3, while the click between them falls at 2,
    // when the countdown is still going. The second StartRespawn must not start another one.
    RunFor(2);
    EXPECT_EQ(adsAsked, 1);
    EXPECT_EQ(countdowns, 1);
    EXPECT_EQ(respawns, 1);
}

TEST_F(RespawnOffer, AnAdThatGaveNothingLeavesTheOfferOpen) {
    watchAd->Click();
    screen->ResumeOffer();
    watchAd->Click();
    EXPECT_EQ(adsAsked, 2);
    screen->ResumeOffer();
    giveUp->Click();
    EXPECT_EQ(givenUp, 1);
    EXPECT_EQ(respawns, 0);
}

} // namespace
} // namespace Game
