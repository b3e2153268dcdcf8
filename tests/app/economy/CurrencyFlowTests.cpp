/*
 * Tests how a currency bar counts to a new balance and how flying icons bring it there. The
 * fixture starts the project, creates the flow service on a canvas and registers one bar as the
 * target. Earn changes the balance, with or without telling the bar, and Fly sends the icons,
 * whose arrival makes a silent change visible. The last test covers only how many icons an amount
 * is worth and needs no project.
 */
#include "app/economy/CurrencyBar.h"
#include "app/economy/flow/CurrencyFlowService.h"
#include "engine/scene/Scenes.h"
#include "game_support/GameTest.h"

namespace {

class CurrencyFlowTest : public Testing::ProjectTest {
protected:
    CurrencyFlowTest() {
        StartProject();
        canvas = Instantiate("<Canvas/>");
        flows = Scope().Instantiate<CurrencyFlowService>();
        bar = AddBar();
        Step();
    }

    Ref<CurrencyBar> AddBar() const {
        const auto added =
            Assets::Get<Template>("screens/parts/CurrencyBar").Instantiate(canvas)->GetComponent<CurrencyBar>();
        added->Initialize(Get<CurrencySave>());
        // Makes this bar the target in place of any earlier one for the same currency.
        flows->SetBar(added);
        return added;
    }
    std::string Shown() const { return bar->GetNode().GetComponentInChildren<Label>()->GetText(); }
    // Without callbacks the bar does not learn of the change and keeps its old number until icons
    // arrive.
    void Earn(float amount, bool withCallbacks) const {
        Get<CurrencySave>()->ChangeCurrency(gold->Uid, amount, "test", withCallbacks);
    }
    Task<bool> Fly(CancellationToken token = {}) const {
        return flows->DoCurrencyFlow(
            {.element = canvas, .currency = gold, .particleAmount = 10, .cancellation = token});
    }
    // Handlers are pooled. Skipping the inactive ones counts the flights under way, including them
    // gives the size of the pool.
    static std::size_t CountHandlers(Inactive inactive) { return Scenes::FindAll<UIFlowHandler>(inactive).size(); }

    const CurrencyData* gold = &Assets::Get<CurrencyData>("gold");
    Ref<Node> canvas;
    Ref<CurrencyBar> bar;
    Ref<CurrencyFlowService> flows;
};

TEST_F(CurrencyFlowTest, ABarCountsToTheBalanceAndStopsAtItsLargestNumber) {
    // Takes away the starting balance, so that the count begins at 0.
    Earn(-gold->InitialValue, true);
    RunFor(0.55);
    EXPECT_EQ(Shown(), "0");
    Earn(50, true);
    RunFor(0.4);
    // After 0.4 seconds the count from 0 to 50 is about halfway, so the bar is seen while it
    // moves. The tolerance allows for the frame in which it is read.
    EXPECT_NEAR(std::stoi(Shown()), 26, 3);
    Earn(5e8f, true);
    RunFor(1.1);
    EXPECT_EQ(Shown(), "100000000");
}

TEST_F(CurrencyFlowTest, TheLatestBarStaysTheTargetWhenAnEarlierOneGoes) {
    const Ref<CurrencyBar> second = AddBar();
    // Taking down the older bar must not clear the target, which by now is the newer one.
    bar->GetNode().DestroyNow();
    EXPECT_EQ(flows->FindBar("gold"), second);
}

TEST_F(CurrencyFlowTest, TheBarWaitsForTheCoinsAndIsLeftAloneWhenTheyAreCancelled) {
    const std::string before = Shown();
    Earn(250, false);
    const CancellationSource cancellation;
    const Task<bool> cancelled = Fly(cancellation.GetToken());
    RunFor(0.5);
    cancellation.Cancel();
    // A cancelled flight ends with false, and its handler is already back in the pool.
    EXPECT_FALSE(Await(cancelled));
    EXPECT_EQ(CountHandlers(Inactive::Skip), 0);

    const Task<bool> flow = Fly();
    RunFor(0.7);
    // Checks two things: the cancelled icons left the bar alone, and those now in the air have not
    // moved it yet.
    EXPECT_EQ(Shown(), before);
    EXPECT_TRUE(Await(flow));
    RunFor(1);
    // The bar goes to the balance and does not add up icons, so 250 appears once although two
    // flights were started for it.
    EXPECT_EQ(std::stof(Shown()), gold->InitialValue + 250);
}

TEST_F(CurrencyFlowTest, ThePoolGrowsForABusyMomentAndShrinksAfterIt) {
    for (int i = 0; i < 5; ++i)
        Fly().Forget();
    // Five flights at once grow the pool to six handlers. When all have landed it keeps three,
    // none of them active.
    EXPECT_EQ(CountHandlers(Inactive::Include), 6);
    RunFor(2);
    EXPECT_EQ(CountHandlers(Inactive::Include), 3);
    EXPECT_EQ(CountHandlers(Inactive::Skip), 0);
}

// The one count of every place where currencies fly: it depends on the amount and the currency's row, never on the
// place, so that 5,000 gold flies as many icons from a shop card as from the road or the spin.
TEST(CurrencyFlowCount, GrowsWithTheAmountFromTenToFortyAtTheScaleOfItsRow) {
    CurrencyData gold;
    gold.FlightAmountForMost = 10'000;
    CurrencyData gem;
    gem.FlightAmountForMost = 1000;
    CurrencyData unscaled;
    unscaled.FlightAmountForMost = 0;
    struct Case {
        const CurrencyData& currency;
        int amount;
        int icons;
    };
    // The counts follow 10 + 30 * amount / scale, rounded down and kept within 10 and 40. For 500
    // gold that is 10 + 1.5, so 11, and for 100 gems 10 + 3, so 13. A scale of 0 cannot be divided
    // by and gives the most icons.
    for (const Case& each : {Case{gold, -5, 10},
                             {gold, 0, 10},
                             {gold, 500, 11},
                             {gold, 5000, 25},
                             {gold, 10'000, 40},
                             {gold, 50'000, 40},
                             {gem, 100, 13},
                             {gem, 1000, 40},
                             {unscaled, 1, 40}}) {
        SCOPED_TRACE(fmt::format("{} of a currency full at {}", each.amount, each.currency.FlightAmountForMost));
        EXPECT_EQ(CurrencyFlowService::GetFlowAmount(each.amount, each.currency), each.icons);
    }
}

} // namespace
