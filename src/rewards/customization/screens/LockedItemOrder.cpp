/*
 * Decides which locked items are shown and in what order: the cycle and captions of the rarity
 * filter, the test behind it, and the sort by fragments held.
 */
#include "rewards/customization/screens/LockedItemOrder.h"

#include <algorithm>

namespace CustomizationSystem::UI {

RarityFilter NextRarityFilter(RarityFilter filter) {
    switch (filter) {
    case RarityFilter::All: return RarityFilter::Common;
    case RarityFilter::Common: return RarityFilter::Rare;
    case RarityFilter::Rare: return RarityFilter::Epic;
    case RarityFilter::Epic: return RarityFilter::Legendary;
    case RarityFilter::Legendary: return RarityFilter::Mythic;
    case RarityFilter::Mythic: return RarityFilter::All;
    }
    // Reached only by a number outside the enum's names, such as a cast 1, which the filter leaves
    // out.
    throw std::out_of_range{"LockedRarityFilter: Unimplemented Rarity Filter"};
}

std::string_view GetRarityFilterText(RarityFilter filter) {
    switch (filter) {
    case RarityFilter::All: return "ALL";
    case RarityFilter::Common: return "COMMON";
    case RarityFilter::Rare: return "RARE";
    case RarityFilter::Epic: return "EPIC";
    case RarityFilter::Legendary: return "LEGENDARY";
    case RarityFilter::Mythic: return "MYTHIC";
    }
    throw std::out_of_range{"LockedRarityFilter: Unimplemented Rarity Filter"};
}

bool PassesRarityFilter(RarityFilter filter, CosmeticRarity rarity) {
    // The two enums are matched by number: Rare is 2 in the filter and lets through rarity 2. All
    // is -1 and has to be tested on its own.
    return filter == RarityFilter::All || static_cast<int>(filter) == static_cast<int>(rarity);
}

void SortByFragmentProgress(std::vector<const CostumeData*>& costumes,
                            const std::function<int(std::string_view)>& fragmentsHeld) {
    struct Keyed {
        const CostumeData* costume;
        int held;
        int wholeShare;
    };
    // The amounts are fetched once per costume up front, not anew in each comparison.
    std::vector<Keyed> keyed;
    keyed.reserve(costumes.size());
    for (const CostumeData* costume : costumes) {
        const int held = fragmentsHeld(costume->Id);
        keyed.push_back({costume, held, costume->FragmentCount > 0 ? held / costume->FragmentCount : 0});
    }
    std::ranges::stable_sort(keyed, [](const Keyed& a, const Keyed& b) {
        // With 12 held of each, a costume of 20 has the share 0 and comes before one of 10 with
        // the share 1.
        return a.held != b.held ? a.held > b.held : a.wholeShare < b.wholeShare;
    });
    // Writes over the same slots; the size has not changed.
    std::ranges::transform(keyed, costumes.begin(), &Keyed::costume);
}

} // namespace CustomizationSystem::UI
