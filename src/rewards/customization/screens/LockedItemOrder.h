#pragma once

#include "rewards/customization/CosmeticData.h"

#include <functional>

namespace CustomizationSystem::UI {

/// Which rarity the locked group shows. The numbers are the cosmetics' own; no costume is uncommon, so the filter
/// skips that rarity.
enum class RarityFilter { All = -1, Common = 0, Rare = 2, Epic = 3, Legendary = 4, Mythic = 5 };

/// The one after it in the cycle that the filter button walks, from All through each rarity and back to All.
/// Throws `std::out_of_range` for a value outside the cycle.
RarityFilter NextRarityFilter(RarityFilter filter);
/// As the button shows it: "ALL", "COMMON"...
std::string_view GetRarityFilterText(RarityFilter filter);
bool PassesRarityFilter(RarityFilter filter, CosmeticRarity rarity);

/// Keeps, in their order, the items that the filter lets through.
template <class T>
void ApplyRarityFilter(RarityFilter filter, std::vector<const T*>& items) {
    std::erase_if(items, [filter](const T* item) { return !PassesRarityFilter(filter, item->Rarity); });
}

/// Costumes with the most fragments held first; among those with as many, the lower share of the whole (in whole
/// numbers, so that 3 of 10 and 9 of 10 tie at 0) first. Otherwise they keep their order.
void SortByFragmentProgress(std::vector<const CostumeData*>& costumes,
                            const std::function<int(std::string_view)>& fragmentsHeld);

} // namespace CustomizationSystem::UI
