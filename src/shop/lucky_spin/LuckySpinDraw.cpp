/*
 * Fills wheel slots from one seeded generator. The constructor spreads the categories over a pick
 * list, and `Draw` takes a category from it, then an item by weight. Only an owned cosmetic leads
 * further: to a second pick among everything still winnable, or to gold when nothing is. `Draw`
 * and `NextDouble` advance the same generator, so a seed repeats its slots only with the same
 * calls in the same order and the same answers from `_isOwned`.
 */
#include "shop/lucky_spin/LuckySpinDraw.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/meta/RandomExtensions.h"

namespace LuckySpinSystem {

LuckySpinDraw::LuckySpinDraw(LuckySpinPack pack, int seed, const ShopConfigData& config, IsOwned isOwned)
    : _pack(std::move(pack)),
      _random(seed),
      _goldPerGem(config.coinMultiplierAccordingToGem),
      _gemValues(config.rewardTypeRarityGemConversionPair),
      _isOwned(std::move(isOwned)) {
    // The pick list points into `_pack`, not into the parameter, which is already moved from. The
    // categories must therefore stay where they are for as long as this object draws.
    std::size_t candidates = 0;
    for (const LuckySpinRewardData& category : _pack.rewardData) {
        // Weights 3 and 1 give four entries, so the first category is drawn three times in four. A
        // weight of 0 or less adds none.
        for (int i = 0; i < category.weight; ++i)
            _pickList.push_back(&category);
        // The most candidates a draw can gather, reached when nothing is owned: 4 items at weight
        // 3 and 2 items at weight 1 make 14.
        candidates += category.rewardItems.size() * static_cast<std::size_t>(std::max(0, category.weight));
    }
    if (_pickList.empty())
        throw std::invalid_argument{fmt::format("The lucky spin pack '{}' has nothing to draw", _pack.id)};
    _candidates.reserve(candidates);
}

void LuckySpinDraw::Draw(LuckySpinSlot& slot) {
    const LuckySpinRewardData& category =
        *_pickList[static_cast<std::size_t>(_random.Next(0, static_cast<int>(_pickList.size())))];
    const LuckySpinRewardItem* item =
        App::RandomExtensions::GetRandomWithWeightFunction(category.rewardItems, &LuckySpinRewardItem::weight, _random);
    if (!item)
        throw std::logic_error{fmt::format("A category of '{}' has no item with a weight", _pack.id)};

    if (!IsCosmetic(category.rewardType) || !IsOwnedIn(category, *item)) {
        slot.item = *item;
        slot.type = category.rewardType;
        slot.rarity = category.rarity;
        return;
    }
    // Every entry of the pick list stands for its category, so a heavier one offers its items more often. Each item is
    // asked about in its own catalogue; currencies can always be won.
    _candidates.clear();
    for (const LuckySpinRewardData* entry : _pickList) {
        for (const LuckySpinRewardItem& each : entry->rewardItems) {
            if (!IsCosmetic(entry->rewardType) || !IsOwnedIn(*entry, each))
                _candidates.push_back({&each, entry});
        }
    }
    // Empty only when every item in the pick list is an owned cosmetic. The item drawn first then
    // sets the worth in gold.
    if (_candidates.empty()) {
        DrawGoldInstead(category, *item, slot);
        return;
    }
    // Item weights play no part here: all items of a category are equally likely, even one of
    // weight 0.
    const Candidate& pick =
        _candidates[static_cast<std::size_t>(_random.Next(0, static_cast<int>(_candidates.size())))];
    slot.item = *pick.item;
    slot.type = pick.category->rewardType;
    slot.rarity = pick.category->rarity;
}

bool LuckySpinDraw::IsOwnedIn(const LuckySpinRewardData& category, const LuckySpinRewardItem& item) const {
    return _isOwned(category.rewardType, item.id);
}

int LuckySpinDraw::GetGoldInstead(const LuckySpinRewardData& category, const LuckySpinRewardItem& item) const {
    int gems = 0;
    // Only the first entry for the reward type is searched. Without a matching rarity the worth
    // stays 0.
    for (const RewardTypeRarityGemConversionPair& pair : _gemValues) {
        if (pair.rewardType != category.rewardType)
            continue;
        for (const RarityGemConversion& conversion : pair.conversion) {
            if (conversion.rarity == category.rarity) {
                gems = conversion.gem;
                break;
            }
        }
        break;
    }
    // An amount below 1 counts as one. For example, 5 gems at 0.5 gold each make 2.5, which
    // becomes 2.
    const int worth = gems * std::max(1, item.amount);
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(_goldPerGem * static_cast<float>(worth)));
}

void LuckySpinDraw::DrawGoldInstead(const LuckySpinRewardData& category, const LuckySpinRewardItem& item,
                                    LuckySpinSlot& slot) {
    // Gold, as the wheel has always named it.
    const CurrencyData& gold = Assets::Get<CurrencyData>(CurrencyDatabase::GoldId);
    slot.item.label = "Coin";
    slot.item.id = "coin";
    slot.item.weight = 1;
    slot.item.amount = GetGoldInstead(category, item);
    slot.type = FindOwnKind<LuckySpinRewardType>(gold).value_or(LuckySpinRewardType::Currency);
    // The general currency kind does not say which currency it is, so the id has to, because a
    // slot finds its currency by type and id together.
    if (slot.type == LuckySpinRewardType::Currency)
        slot.item.id = gold.Uid;
    slot.rarity = category.rarity;
}

} // namespace LuckySpinSystem
