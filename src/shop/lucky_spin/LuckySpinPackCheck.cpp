/*
 * Runs through a pack and returns the first problem as text, so later ones show only once it is
 * mended. The checks secure what `LuckySpinDraw` relies on: a pick list that is not empty, an item
 * to draw in each weighted category, and a gem value to turn owned cosmetics into gold.
 */
#include "shop/lucky_spin/LuckySpinPackCheck.h"

#include "rewards/customization/CosmeticData.h"

namespace LuckySpinSystem {

std::optional<std::string> FindPackProblem(const LuckySpinPack& pack, const ShopConfigData& config,
                                           const CustomizationSystem::CustomizationDatabase& cosmetics) {
    if (pack.id.empty())
        return "a lucky spin pack has no id";
    const auto hasWeight = [](const auto& each) { return each.weight > 0; };
    if (!std::ranges::any_of(pack.rewardData, hasWeight))
        return fmt::format("'{}' has no prize with a weight", pack.id);
    for (const LuckySpinRewardData& category : pack.rewardData) {
        // A category of no weight is never drawn, but its items can still stand in for an owned cosmetic.
        if (category.weight > 0 && !std::ranges::any_of(category.rewardItems, hasWeight))
            return fmt::format("a {} category of '{}' has no item with a weight", EnumName(category.rewardType),
                               pack.id);
        // Asked of categories without weight too.
        if (std::ranges::any_of(category.rewardItems, [](const auto& item) { return item.weight < 0; }))
            return fmt::format("a {} category of '{}' has a weight below 0", EnumName(category.rewardType), pack.id);
        // Currencies are never exchanged for gold and have no catalogue entry, so the remaining
        // checks are for cosmetics.
        if (!IsCosmetic(category.rewardType))
            continue;
        if (!config.FindGemAccordingToRarity(category.rewardType, category.rarity))
            return fmt::format("'{}' has no gem value for {} {}", pack.id, EnumName(category.rarity),
                               EnumName(category.rewardType));
        // Items of weight 0 must exist as well, since the second pick of a draw ignores item
        // weights.
        for (const LuckySpinRewardItem& item : category.rewardItems) {
            if (!cosmetics.GetCosmetic(category.rewardType, item.id))
                return fmt::format("the {} '{}' of '{}' does not exist", EnumName(category.rewardType), item.id,
                                   pack.id);
        }
    }
    return std::nullopt;
}

} // namespace LuckySpinSystem
