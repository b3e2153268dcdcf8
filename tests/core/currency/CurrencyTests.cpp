/*
 * Checks the currency save by writing its three signals into one list, so that their order is
 * tested along with their content, and checks the rounding of costs on its own.
 */
#include "../CoreTest.h"
#include "core/currency/CostUtils.h"
#include "core/currency/CurrencySave.h"

namespace {

struct CurrencyTest : CoreTest {
    Owned<CurrencySave> save = Make<CurrencySave>();
    std::vector<std::string> events;

    CurrencyTest() {
        save->CurrencyChangeAnalytic.Subscribe(save, [this](const CurrencyChangeData& change) {
            events.push_back(fmt::format("{} {} {} for {}", EnumName(change.ChangeType), change.Delta,
                                         change.CurrencyId, change.Category));
        });
        save->OnCurrencyChanged.Subscribe(save, [this](const std::string& uid) { events.push_back("show " + uid); });
        save->OnChanged.Subscribe(save, [this] { events.emplace_back("save"); });
    }
};

TEST_F(CurrencyTest, ReportsWhatWasReallyApplied) {
    save->ChangeCurrency("gold", 30, "chest", false);
    // Only the 30 that are there can be spent, and the analytics carry that amount instead of 50.
    // The next change finds nothing left and is told as a gain of 0. Passing false drops the
    // "show" signal but still saves.
    save->ChangeCurrency("gold", -50, "shop");
    save->ChangeCurrency("gold", -1, "shop", false);
    EXPECT_THAT(events, ElementsAre("Gain 30 gold for chest", "save", "Spend 30 gold for shop", "show gold", "save",
                                    "Gain 0 gold for shop", "save"));

    // A NaN must not get into the balance, where it would spoil every later sum.
    save->ChangeCurrency("gold", std::nanf(""), "fault");
    EXPECT_EQ(save->GetValue("gold"), 0);
}

TEST_F(CurrencyTest, AskingAddsAnEntryWithoutAChange) {
    EXPECT_EQ(save->GetValue("gem"), 0);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(save->GetRawSave(), R"({"Currencies":{"gem":0.0}})");
}

TEST(CostUtilsTest, KeepsTheLeadingDigit) {
    // Digits after the first become zero by rounding down, not towards zero: 99.9 gives 90, while
    // -3.5 gives -4.
    for (const auto& [cost, rounded] : {std::pair{1234.5f, 1000}, {99.9f, 90}, {9.7f, 9}, {0.5f, 0}, {-3.5f, -4}})
        EXPECT_EQ(CostUtils::GetRoundedCostAt(cost), rounded) << cost;
}

} // namespace
