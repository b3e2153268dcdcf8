/*
 * Plays through what a player is prompted with: the rating, the update popup and the support mail.
 * Report turns a row of happy and unhappy moments into a string with one mark for each, so a test
 * can state exactly where the rating prompt appeared. StartWithRating publishes its thresholds
 * before the start, while some tests rely on the game's own numbers.
 */
#include "backend/session/ISessionProvider.h"
#include "engine/debug/DebugConsole.h"
#include "engine/net/codecs/Url.h"
#include "engine/ui/graphics/Box.h"
#include "framework/FrameworkTest.h"
#include "framework/popups/VornPopupHandler.h"
#include "framework/rating/IRatingProvider.h"
#include "framework/update/UpdatePopup.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using VornGames::Framework::Popup::UpdatePopup;
using VornGames::Framework::Popup::VornPopupHandler;

class PromptTest : public FrameworkTest {
protected:
    /// Reports a moment for each letter, happy for an 'H', and puts every prompt off. Gives '!' where one was shown.
    std::string Report(std::string_view moments) {
        std::string shown;
        for (const char moment : moments) {
            const bool wasShown = Gateway().Services.Rating->OnReadyToShowRating(moment == 'H');
            shown += wasShown ? '!' : '.';
            // Gives the prompt time to appear, since Press fails when the button is not there yet.
            RunFor(1);
            if (wasShown)
                Press("postponeButton");
            RunFor(1);
        }
        return shown;
    }

    void StartWithRating(int first, int between, int cooldown = 0) {
        PublishFrameworkConfig({{"FirstRatingThreshold", first},
                                {"AppRaterMinimumNumberOfGamesPlayed", between},
                                {"AppRaterPostponeCooldownInSeconds", cooldown}});
        Start();
    }
};

TEST_F(PromptTest, RatingIsAskedAtTheFirstHappyMomentAfterEnoughOfAnyKind) {
    StartWithRating(3, 4);
    // The third moment is happy and reaches the threshold. The fourth after it is the unhappy
    // seventh, so the prompt waits for the happy eighth.
    EXPECT_EQ(Report("HuHHHHuHH"), "..!....!.");
    EXPECT_THAT(UiQuery::FindByComponent("RatingPrompt"), IsEmpty());
}

// A player who wins match after match, a couple of minutes each, and puts every prompt off.
TEST_F(PromptTest, TheGamesOwnNumbersAskAfterAFewWinsAndRarelyAfterLater) {
    Start();
    std::string shown;
    for (int match = 0; match < 32; ++match) {
        shown += Report("H");
        Clock::Advance(120);
    }
    EXPECT_GE(shown.find('!'), 4u) << "not before the fifth won match: " << shown;
    EXPECT_LE(std::ranges::count(shown, '!'), 2) << shown;
}

TEST_F(PromptTest, TheGamesOwnNumbersWaitForTheFifthWinOfAPlayerWhoMostlyLoses) {
    Start();
    // A win in four: the tenth match is a win, but only the second.
    EXPECT_EQ(Report("uuuHuuuHuuuHuuuHuuuHuuuHuuuH"), "...................!........") << "at the fifth win";
}

TEST_F(PromptTest, RatingIsAskedOnlyOnceWithoutAnIntervalAndNeverWhenSwitchedOff) {
    PublishFrameworkConfig({{"IsAppRaterEnabled", false}});
    Start();
    EXPECT_EQ(Report("HH"), "..");

    QuitAndInstall();
    StartWithRating(2, 0);
    // An interval of 0 means no second prompt. The two moments of the first launch do not count,
    // or the first of these would already ask.
    EXPECT_EQ(Report("HHHHH"), ".!...");
}

TEST_F(PromptTest, RatingWaitsOutLaterAndANetworkAndStopsOnceThePlayerHasRated) {
    StartWithRating(1, 1, 300);
    // One moment satisfies the interval, so what stops the second prompt is the cooldown of 300
    // seconds.
    EXPECT_EQ(Report("HH"), "!.");
    Clock::Advance(300);
    System<Reachability>().isCutOff = true;
    EXPECT_EQ(Report("H"), ".");
    System<Reachability>().isCutOff = false;

    // Asked directly, because Report would press the postpone button.
    ASSERT_TRUE(Gateway().Services.Rating->OnReadyToShowRating(true));
    RunFor(1);
    Press("rateButton");
    RunFor(1);

    EXPECT_THAT(GetOpenedLinks(), ElementsAre(HasSubstr("com.vorngames.ringshot")));
    EXPECT_EQ(Report("H"), ".");
}

TEST_F(PromptTest, APopupOpensAfterItsDelayInGameTimeAndOvershootsOnTheWay) {
    const auto popups = Get<VornPopupHandler>();
    EXPECT_FALSE(popups->Hide<UpdatePopup>());
    Time::SetTimeScale(0);
    popups->Show<UpdatePopup>(1);
    RunFor(2);
    Time::SetTimeScale(1);
    EXPECT_THAT(UiQuery::FindById("panel"), IsEmpty());

    // 70 frames are about 1.17 seconds: the delay of 1 second, then a sixth of a second of the
    // opening, where the scale is past 1 before it settles.
    Step(70);
    const Ref<Node> panel = UiQuery::FindById("panel").at(0);
    EXPECT_GT(panel->GetLocalScale().x, 1);
    RunFor(0.25);
    EXPECT_EQ(panel->GetLocalScale().x, 1);
    EXPECT_NEAR(UiQuery::FindById("background").at(0)->GetComponent<Box>()->color.a, 0.77, 0.01);

    popups->Show<UpdatePopup>(1);
    // Closing also drops a popup that is still waiting out its delay.
    popups->CloseAllPopups();
    RunFor(2);
    EXPECT_THAT(UiQuery::ListTexts(), IsEmpty());
}

TEST_F(PromptTest, TheSupportMailSaysWhoIsWritingAndSurvivesAWipe) {
    Start();
    // Read before the save is cleared, since the mail sent after the next launch has to carry the
    // same ID.
    const std::string player = Gateway().Services.Session->GetHalyxAccountId();
    System<DebugConsole>().Find("Halyx/ClearSaveGameData")->write("");
    QuitAndInstall();
    Start();

    System<DebugConsole>().Find("Support/OpenSupportEmail")->write("");

    EXPECT_THAT(
        Url::Decode(GetOpenedLinks().at(0)),
        StartsWith("mailto:support@vorngames.invalid?subject=Support Request&body=Halyx Account ID: " + player));
}

} // namespace
} // namespace Testing
