/*
 * Checks how locked costumes are filtered by rarity and sorted by fragments, on small costumes
 * made in the tests, without a scene or a player. The filter and the sort both work in place on a
 * list of plain pointers, so the tests keep the owners alive beside it and compare the ids that
 * come out, in order.
 */
#include "rewards/customization/screens/LockedItemOrder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace CustomizationSystem::UI {
namespace {

using ::testing::ElementsAreArray;

Owned<CostumeData> MakeCostume(std::string id, int fragmentCount, CosmeticRarity rarity = CosmeticRarity::Common) {
    Owned<CostumeData> costume = Make<CostumeData>();
    costume->Id = std::move(id);
    costume->FragmentCount = fragmentCount;
    costume->Rarity = rarity;
    return costume;
}

std::vector<std::string> Ids(const std::vector<const CostumeData*>& costumes) {
    std::vector<std::string> ids;
    for (const CostumeData* costume : costumes)
        ids.push_back(costume->Id);
    return ids;
}

TEST(LockedItemOrder, TheFilterWalksEachRarityAndBackToAll) {
    const std::vector<std::pair<RarityFilter, std::string_view>> cycle{
        {RarityFilter::Common, "COMMON"},       {RarityFilter::Rare, "RARE"},     {RarityFilter::Epic, "EPIC"},
        {RarityFilter::Legendary, "LEGENDARY"}, {RarityFilter::Mythic, "MYTHIC"}, {RarityFilter::All, "ALL"},
    };
    // Six steps from All lead through five rarities and back to All; Uncommon has no step of its
    // own.
    RarityFilter filter = RarityFilter::All;
    for (const auto& [next, text] : cycle) {
        filter = NextRarityFilter(filter);
        EXPECT_EQ(filter, next);
        EXPECT_EQ(GetRarityFilterText(filter), text);
    }
    // A value outside the cycle throws instead of starting it over.
    EXPECT_THROW(NextRarityFilter(static_cast<RarityFilter>(1)), std::out_of_range);
}

TEST(LockedItemOrder, TheFilterKeepsOnlyItsRarityInOrderAndNeverUncommon) {
    const Owned<CostumeData> a = MakeCostume("a", 1, CosmeticRarity::Rare);
    const Owned<CostumeData> b = MakeCostume("b", 1, CosmeticRarity::Uncommon);
    const Owned<CostumeData> c = MakeCostume("c", 1, CosmeticRarity::Rare);
    const Owned<CostumeData> d = MakeCostume("d", 1, CosmeticRarity::Mythic);
    const std::vector<std::pair<RarityFilter, std::vector<std::string>>> cases{
        {RarityFilter::All, {"a", "b", "c", "d"}},
        {RarityFilter::Rare, {"a", "c"}},
        {RarityFilter::Mythic, {"d"}},
        {RarityFilter::Common, {}},
    };
    for (const auto& [filter, expected] : cases) {
        // Filled afresh for each case, as the filter removes entries from the list it is given:
        // Rare leaves a and c in their order, Common nothing.
        std::vector<const CostumeData*> items{a.Get(), b.Get(), c.Get(), d.Get()};
        ApplyRarityFilter(filter, items);
        EXPECT_THAT(Ids(items), ElementsAreArray(expected)) << GetRarityFilterText(filter);
    }
}

TEST(LockedItemOrder, MoreFragmentsComeFirstThenTheLowerWholeShare) {
    // held: how many fragments of it the player has.
    struct Case {
        const char* id;
        int fragmentCount;
        int held;
    };
    const std::vector<Case> cases{
        {"none", 10, 0},                                    // nothing held goes last
        {"oneOfTwo", 2, 1},                                 // fewer held, though nearer to whole
        {"threeOfTen", 10, 3},     {"twelveOfTen", 10, 12}, // a whole share of 1
        {"twelveOfFifty", 50, 12},                          // as many, a share of 0: before the one above
        {"noCount", 0, 3}, // a count of 0 has a share of 0, ties with threeOfTen and stays after it
    };
    std::vector<Owned<CostumeData>> costumes;
    std::vector<const CostumeData*> sorted;
    for (const Case& item : cases) {
        costumes.push_back(MakeCostume(item.id, item.fragmentCount));
        sorted.push_back(costumes.back().Get());
    }
    // Twelve held come before three, and three before one. Between the two with twelve the whole
    // quotient decides, 12 / 50 = 0 before 12 / 10 = 1, and equal ones keep the order they came
    // in.
    SortByFragmentProgress(sorted, [&](std::string_view id) {
        // Compared as text through string_view, not as char pointers. The id is sure to be found,
        // since the costumes were made from the same cases.
        return std::ranges::find(cases, id, [](const Case& item) { return std::string_view{item.id}; })->held;
    });
    EXPECT_THAT(Ids(sorted),
                ElementsAreArray({"twelveOfFifty", "twelveOfTen", "threeOfTen", "noCount", "oneOfTwo", "none"}));
}

} // namespace
} // namespace CustomizationSystem::UI
