/*
 * Tests which tour the selector picks, how tour fees and rewards are written, and how the selector
 * and the unlock popup behave on screen. The rule tests build tours and rewards by hand and need
 * no screens. The screen tests start the whole project, wait for the unlock states to settle and
 * then open real screens in a frame. Whether a tour is open to the player follows from trophies,
 * so a test that changes them has to refresh the unlock states before it opens the selector.
 */
#include "app/economy/CurrencyDatabase.h"
#include "app/shell/saves/PlayerSave.h"
#include "combat/gear/screens/GearEntryController.h"
#include "core/currency/CurrencySave.h"
#include "engine/ui/UiQuery.h"
#include "game_support/GameTest.h"
#include "menu/tours/screens/TourSelectorScreen.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "progression/road/screens/unlocks/TourUnlockedScreen.h"
#include "world/tours/TourSelection.h"

namespace {

using namespace Main;

const CurrencyData& Gold() {
    return Assets::Get<CurrencyData>("gold");
}
const CurrencyData& Gems() {
    return Assets::Get<CurrencyData>("gem");
}

/// A tour that costs that much gold to enter.
void SetCost(TourData& tour, int goldCost) {
    // A cost of 0 also leaves the currency null, which is the free tour that FeeOf(0) writes as
    // "Entry: FREE".
    tour.EntryCost = {goldCost > 0 ? &Gold() : nullptr, goldCost};
}

std::string FeeOf(int goldCost) {
    TourData tour;
    SetCost(tour, goldCost);
    return TourTexts::EntryFee(tour);
}

CurrencyRewardData Reward(const CurrencyData& currency, MinMaxInt amount) {
    CurrencyRewardData reward;
    // Only the address is kept, so the currency has to outlive the reward, as the assets above do.
    reward.Currency = &currency;
    reward.Amount = amount;
    return reward;
}

class TourRules : public Testing::GameTest {};

TEST_F(TourRules, TheSelectorOpensOnTheFurthestTourThatIsUnlockedAndAffordable) {
    Get<CurrencySave>()->ChangeCurrency(Gold().Uid, 100, "test", false);
    TourData tours[4];
    SetCost(tours[2], 50);
    SetCost(tours[3], 500);
    const std::vector<const TourData*> list = {&tours[0], &tours[1], &tours[2], &tours[3]};
    // Each case holds the number of unlocked tours and the expected index. With a balance of 100
    // and all four unlocked, the 500 of tour 3 is too much and the 50 of tour 2 is not, so the
    // answer is 2. With none unlocked the answer is still a valid index, 0.
    const std::tuple<int, int, const char*> cases[] = {
        {1, 0, "only the first unlocked"},
        {4, 2, "the last costs more than the balance"},
        {3, 2, "the third is affordable"},
        {0, 0, "none unlocked"},
    };
    for (const auto& [unlocked, target, why] : cases) {
        // The tour's index is worked out from its address, which holds only because every pointer
        // in the list points into the tours array.
        const auto isUnlocked = [&](const TourData& tour) { return &tour - tours < unlocked; };
        EXPECT_EQ(GetTargetTourIndex(list, isUnlocked, *Get<CurrencySave>()), target) << why;
    }
}

TEST_F(TourRules, ACardWritesItsFeeAndEachRewardBehindItsCurrencysPicture) {
    EXPECT_EQ(FeeOf(0), "Entry: FREE");
    EXPECT_EQ(FeeOf(40), "Entry: <sprite=gold>40");
    EXPECT_EQ(TourTexts::Reward(Reward(Gold(), MinMaxInt::Exactly(50))), "<sprite=gold>50");
    EXPECT_EQ(TourTexts::Reward(Reward(Gems(), {1, 3})), "<sprite=gem>1-3");
}

class TourScreens : public Testing::ProjectTest {
protected:
    TourScreens() {
        StartProject();
        const auto unlockInfo = Get<Progression::RewardPathUnlockInfo>();
        // Unlock states are not ready at once after the start, so the frame and its screens wait
        // for them.
        RunUntil([&] { return !unlockInfo->IsInvalidated(); });
        frame = MakeFrame({"screens/menu/TourSelector", "screens/menu/TourUnlocked"});
    }

    static Ref<Button> FindButton(std::string_view text) {
        // The text sits on a label inside the button, hence the search upwards. A text that is not
        // on screen makes at(0) throw.
        return UiQuery::FindByText(text).at(0)->GetComponentInParent<Button>();
    }

    Ref<UIFrame> frame;
    // Initialised before the constructor's body, and so before StartProject runs.
    const TourDatabase& tours = Assets::Get<TourDatabase>();
};

TEST_F(TourScreens, ThePopupShowsOnlyTheNewTourAndItsGearAndTryNowLeadsToTheSelector) {
    // The first tour is shown and closed so that the popup has old content to get rid of. Gear
    // entries left from it would push the count below over the second tour's own number.
    const Ref<TourUnlockedScreen> popup = frame->Open<TourUnlockedScreen>(tours.Tours.at(0));
    popup->Close();
    const TourData* second = tours.Tours.at(1);
    frame->Open<TourUnlockedScreen>(second);
    RunFor(1);
    const std::string name = UiQuery::FindById("name").at(0)->GetComponent<Label>()->GetText();
    EXPECT_EQ(name, "<size=70%><color=#FEE208>UNLOCKED:</color></size><br>Coral Beach");
    EXPECT_EQ(UiQuery::FindByComponent("GearEntryController").size(), second->GearsAddedInChests.size());

    FindButton("TRY NOW")->Click();
    Step();
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_TRUE(frame->IsOpened<TourSelectorScreen>());
}

TEST_F(TourScreens, OnlyAnUnlockedTourCanBePlayedFromTheSelector) {
    const Ref<TourSelectorScreen> selector = frame->Open<TourSelectorScreen>();
    std::vector<const TourData*> played;
    selector->OnPlayTour.Subscribe(selector, [&](const TourData* tour) { played.push_back(tour); });
    RunFor(0.5);

    const std::vector<Ref<Node>> cards = UiQuery::FindByComponent("TourEntryController");
    // With a single card the loop would meet no locked tour, and the check on played would prove
    // little.
    ASSERT_GE(cards.size(), 2U);
    for (const Ref<Node>& card : cards) {
        const Ref<TourEntryController> entry = card->GetComponent<TourEntryController>();
        const bool isUnlocked = selector->IsTourUnlocked(*entry->GetTour());
        EXPECT_EQ(card->Find("locked")->IsActive(), !isUnlocked);
        EXPECT_EQ(card->Find("name")->GetComponent<Label>()->GetText(), entry->GetTour()->GetOneLineName())
            << "the card's name fits on one line";
        // Locked cards are clicked as well. Their clicks must not reach OnPlayTour, so played ends
        // up with the first tour alone.
        card->Find("playButton")->GetComponent<Button>()->Click();
    }
    EXPECT_EQ(played, std::vector{tours.Tours.front()}) << "a new player has the first tour alone";
}

TEST_F(TourScreens, ANewlyPlayableTourIsUnlockedBeforeThePlayersEyesOnce) {
    const TourData& second = *tours.Tours.at(1);
    auto& unlockInfo = *Get<Progression::RewardPathUnlockInfo>();
    const std::string& trophy = Assets::Get<CurrencyDatabase>().Trophy()->Uid;
    Get<CurrencySave>()->ChangeCurrency(
        trophy, static_cast<float>(unlockInfo.GetTourUnlockInfo(&second)->TrophyRequirement), "test", false);
    // Pays for the entry as well, so that the tour is affordable and not just unlocked.
    if (second.HasEntryCost())
        Get<CurrencySave>()->ChangeCurrency(second.EntryCost.currencyData->Uid, second.EntryCost.value, "test", false);
    // The new trophies count only after this refresh, and the selector must not open while it is
    // still running.
    unlockInfo.UpdateInfos();
    RunUntil([&] { return !unlockInfo.IsInvalidated(); });

    // Opens the selector, notes whether the second tour's lock is still visible after 0.6 seconds,
    // then closes it and lets the closing finish so that the next call starts afresh. The answer
    // stays false if no card shows the tour, so a true also proves that its card exists.
    const auto lockShownOnOpening = [&] {
        const Ref<TourSelectorScreen> selector = frame->Open<TourSelectorScreen>();
        RunFor(0.6);
        bool shown = false;
        for (const Ref<Node>& card : UiQuery::FindByComponent("TourEntryController")) {
            if (card->GetComponent<TourEntryController>()->GetTour() == &second)
                shown = card->Find("locked")->IsActive();
        }
        selector->Close();
        RunFor(0.5);
        return shown;
    };
    EXPECT_TRUE(lockShownOnOpening()) << "the lock opens before the player's eyes";
    // Index 1 is the second tour. Once it is stored as seen, the next opening shows the card
    // without its lock.
    EXPECT_EQ(Get<PlayerSave>()->GetTourIndexSeen(), 1);
    EXPECT_FALSE(lockShownOnOpening()) << "and only the first time";
}

} // namespace
