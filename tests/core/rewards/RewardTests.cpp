/*
 * Checks how authored or code-made reward data becomes a flat, sorted list of reward infos. A
 * sample processor turns currency and hat data into infos and supplies the order, while the base
 * class expands the nested kinds. The fixture registers the hat kind and the gold currency first,
 * since the JSON names both. The last test runs the base processor by itself to see what it
 * reports.
 */
#include "../CoreTest.h"
#include "core/rewards/RewardProcessor.h"

namespace {

struct HatRewardData : IRewardData {
    int Count = 1;
    DESCRIBE(HatRewardData, (), Count)
};

struct HatRewardInfo : IRewardInfo {
    int count = 0;
    int GetAmount() const override { return count; }
};

/// Lists only currencies, with the larger first.
class SampleProcessor : public Kto::Rewards::RewardProcessor {
    std::span<const std::type_index> GetRewardTypePriorities() const override { return _priorities; }

    RewardInfoPtr ProcessReward(const IRewardData& data, bool, const std::string&) override {
        // The pointer cast gives null for another kind, which then falls through to the hats; the
        // reference cast below throws for data that is neither.
        if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(&data))
            return std::make_shared<CurrencyRewardInfo>(currency->Currency, currency->Amount.GetValue());
        auto hats = std::make_shared<HatRewardInfo>();
        hats->count = dynamic_cast<const HatRewardData&>(data).Count;
        return hats;
    }

    int RewardInfoSort(const IRewardInfo& left, const IRewardInfo& right) const override {
        // A positive result puts the right one first: 5 against 9 gives 4, so 9 leads.
        return right.GetAmount() - left.GetAmount();
    }

    // Hats are left out on purpose of the test: the expected lists show an unlisted type ahead of
    // the listed one.
    std::vector<std::type_index> _priorities{typeid(CurrencyRewardInfo)};
};

struct RewardTest : CoreTest {
    RewardTest() {
        TypeRegistry::Get().AddKind<IRewardData, HatRewardData>("Hat");
        AddAssetFile("data/currencies.json", R"({"gold": {"Title": "Gold"}})");
    }

    static std::vector<int> GetAmounts(const RewardDataPtr& data) {
        std::vector<int> amounts;
        for (const RewardInfoPtr& reward : Make<SampleProcessor>()->ProcessRewardData(data, "test"))
            amounts.push_back(reward->GetAmount());
        return amounts;
    }

    static RewardDataPtr Gold(int amount) {
        return CurrencyRewardData::Dynamic(&Assets::Get<CurrencyData>("gold"), amount);
    }
};

TEST_F(RewardTest, AuthoredTreesAreExpandedFilteredAndSorted) {
    AddAssetFile("data/rewards/purse.json", R"({"RewardData": {"kind": "Multi", "Rewards": [
        {"kind": "Currency", "Currency": "gold", "Amount": 0},
        {"kind": "Currency", "Currency": "gold", "Amount": [9, 9]}]}})");
    const auto data = FromAuthoredJson<RewardDataPtr>(ParseJson(R"({"kind": "Multi", "Rewards": [
        {"kind": "Currency", "Currency": "gold", "Amount": {"Min": 5, "Max": 5}},
        {"kind": "Reference", "DataAsset": "purse"},
        null,
        {"kind": "Random", "PossibleRewards": [{"RewardData": {"kind": "Hat", "Count": 2}}]}]})"));

    // The hat gives 2. The purse drops its zero amount and keeps 9, the range from 5 to 5 gives 5,
    // and the null entry is skipped. The currencies then stand as 9, 5.
    EXPECT_THAT(GetAmounts(data), ElementsAre(2, 9, 5));
    EXPECT_EQ(Assets::Get<CurrencyData>("gold").Uid, "gold");
    EXPECT_THROW(FromAuthoredJson<RewardDataPtr>(ParseJson(R"({"kind": "Pony"})")), DataError);
}

TEST_F(RewardTest, RandomPullsRespectCountWeightAndUniqueness) {
    // Five unique pulls from three entries give each entry once. Sorting hides the order of the
    // pulls, so the result does not hang on chance.
    EXPECT_THAT(GetAmounts(RandomRewardData::Dynamic({{1, Gold(1)}, {5, Gold(2)}, {1, Gold(3)}}, 5, true)),
                ElementsAre(3, 2, 1));
    // A weight of 0 is not drawn, so all three repeated pulls give 4.
    EXPECT_THAT(GetAmounts(RandomRewardData::Dynamic({{1, Gold(4)}, {0, Gold(8)}}, 3, false)), ElementsAre(4, 4, 4));
    EXPECT_THAT(GetAmounts(RandomRewardData::Dynamic({{1, Gold(4)}}, 0, false)), IsEmpty());
    EXPECT_THAT(GetAmounts(RandomRewardData::Dynamic({}, 2, false)), IsEmpty());
}

TEST_F(RewardTest, AKindThatNobodyGrantsIsReported) {
    // The list starts with an entry to show that a run empties what it is handed.
    RewardInfos kept{std::make_shared<CurrencyRewardInfo>(nullptr, 1)};
    Make<Kto::Rewards::RewardProcessor>()->ProcessRewardData(Gold(5).get(), kept, "test");
    EXPECT_THAT(kept, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("[Reward] Reward type 'Core::CurrencyRewardData' is not implemented in "
                                          "RewardController implementor 'RewardProcessor'"));
}

} // namespace
