/*
 * Builds reward data from a chest, from a raw node that names a type and an id, or from a recipe
 * that leaves the item or amount open. Chest loot joins a random gear pull with the guaranteed
 * reward and the currency amounts. A recipe is resolved to a raw node, which GetRewardFromRaw can
 * then turn into a typed reward. Chests and recipes share ListCurrencies and the tour database's
 * gear list, so a change to either reaches both.
 */
#include "rewards/granting/RewardUtility.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/features/IRoadUnlocks.h"
#include "app/meta/StringUtils.h"
#include "rewards/kinds/CosmeticRewards.h"
#include "rewards/kinds/UnlockRewards.h"
#include "world/tours/CurrencyUtility.h"

namespace Rewards {

using Combat::GearData;

RewardDataPtr RewardUtility::GetChestLootTableReward(const ChestData& chest) const {
    return GetChestLootTableReward(chest, _roadUnlocks->GetLastTourIndexUnlocked());
}

RewardDataPtr RewardUtility::GetChestLootTableReward(const ChestData& chest, int tourIndex) const {
    std::vector<RewardDataPtr> parts{MakeGearPulls(chest, tourIndex)};
    if (chest.GuaranteedReward)
        parts.push_back(chest.GuaranteedReward);
    // A currency that draws 0 adds no part, so the loot never lists an empty amount.
    for (const auto& [currency, range] : ListCurrencies(chest)) {
        if (const int amount = _currencyUtility->GetCurrencyWithTour(range); amount > 0)
            parts.push_back(CurrencyRewardData::Dynamic(currency, amount));
    }
    return MultiRewardData::Dynamic(std::move(parts));
}

// Only currency, gear and costume fragments carry the node's amount. For a chest, costume, trail
// or smash effect it is ignored, so a node with amount 3 still gives one.
RewardDataPtr RewardUtility::GetRewardFromRaw(const RewardNode& raw) const {
    if (raw.type == RewardNode::CurrencyRewardType)
        return CurrencyRewardData::Dynamic(_currencyDatabase->GetCurrency(raw.id), raw.amount);
    if (raw.type == RewardNode::GearRewardType)
        return GearRewardData::Dynamic(&_gearDatabase->GetGear(raw.id), raw.amount);
    if (raw.type == RewardNode::ChestRewardType)
        return std::make_shared<ChestRewardData>(_chestDatabase->GetChestData(raw.id));
    if (raw.type == RewardNode::CostumeRewardType)
        return std::make_shared<CostumeRewardData>(_customizationDatabase->GetCostume(raw.id));
    if (raw.type == RewardNode::CostumeFragRewardType)
        return std::make_shared<CostumeFragmentRewardData>(_customizationDatabase->GetCostume(raw.id), raw.amount);
    if (raw.type == RewardNode::SmashFxRewardType)
        return std::make_shared<SmashFXRewardData>(_customizationDatabase->GetSmashFX(raw.id));
    if (raw.type == RewardNode::TrailRewardType)
        return std::make_shared<TrailRewardData>(_customizationDatabase->GetTrail(raw.id));
    return nullptr;
}

std::shared_ptr<const RawRewardData> RewardUtility::GetRawFromDynamic(const DynamicRawRewardData& recipe, int tourIndex,
                                                                      std::optional<int> seed) const {
    const ChestData* chest = _chestDatabase->GetChestData(recipe.chestId);
    if (!chest)
        return nullptr;
    // Here -1 asks for the last unlocked tour. GetChestLootTableReward passes the same number on
    // unchanged, where it means no gear.
    if (tourIndex == LastUnlockedTour)
        tourIndex = _roadUnlocks->GetLastTourIndexUnlocked();

    // `seeded` is built even without a seed, but is used only when there is one. Otherwise the
    // reference binds to the shared generator itself, not to a copy.
    Random seeded{static_cast<std::uint64_t>(seed.value_or(0))};
    Random& random = seed ? seeded : Random::Shared();
    std::optional<RewardNode> node = RewardNode{.type = recipe.type};
    if (recipe.type == RewardNode::CurrencyRewardType)
        node = ResolveCurrency(recipe, *chest, random);
    else if (recipe.type == RewardNode::GearRewardType)
        node = ResolveGear(recipe, *chest, tourIndex, random);
    if (!node)
        return nullptr;

    // The cast drops the fraction: 5 times 1.5 is 7.5 and becomes 7. A small amount can reach 0,
    // as 1 times 0.5 does, and the node is still returned.
    node->amount = static_cast<int>(static_cast<float>(node->amount) * recipe.multiplier);
    return std::make_shared<RawRewardData>(std::move(*node));
}

RewardDataPtr RewardUtility::MakeGearPulls(const ChestData& chest, int tourIndex) const {
    const auto quantities = chest.GetQuantityForTour(tourIndex);
    std::vector<RandomRewardData::WeightedReward> pool;
    for (const GearData* gear : _tourDatabase->GetChestGearUpTo(tourIndex)) {
        // Gear whose tier has no quantity for this tour stays out of the pool, so no pull is spent
        // on it. No weight is set, so all entries keep the same default.
        if (const int copies = quantities.GetOr(gear->Tier, 0); copies > 0)
            pool.push_back({.RewardData = GearRewardData::Dynamic(gear, copies)});
    }
    return RandomRewardData::Dynamic(std::move(pool), chest.PullCount, chest.UniquePulls);
}

// A currency left out here is neither drawn for a chest nor open to a recipe: ResolveCurrency
// searches this same list.
OrderedMap<const CurrencyData*, MinMaxInt> RewardUtility::ListCurrencies(const ChestData& chest) const {
    return {{_currencyDatabase->Gold(), chest.GoldAmount},
            {_currencyDatabase->Gem(), chest.GemAmount},
            {_currencyDatabase->Ticket(), chest.TicketAmount}};
}

std::optional<RewardNode> RewardUtility::ResolveCurrency(const DynamicRawRewardData& recipe, const ChestData& chest,
                                                         Random& random) const {
    for (const auto& [currency, range] : ListCurrencies(chest)) {
        // The number is drawn with the caller's generator before it is adjusted for the tour, so a
        // seed fixes the draw. The recipe's tour index is not used for currencies.
        if (currency->Uid == recipe.id)
            return RewardNode{recipe.type, recipe.id, _currencyUtility->GetCurrencyWithTour(range.GetValue(random))};
    }
    Log::Warning("Currency with id {} can't not be dynamic. Ignored!", recipe.id);
    return std::nullopt;
}

/// Takes a copy of the generator, so that looking at a recipe never changes what the shared one gives next.
std::optional<RewardNode> RewardUtility::ResolveGear(const DynamicRawRewardData& recipe, const ChestData& chest,
                                                     int tourIndex, Random random) const {
    const auto slot = StringUtils::ParseEnumInAnyCase<Combat::GearType>(recipe.id);
    if (!slot) {
        Log::Warning("Could not parse {} as gear type", recipe.id);
        return std::nullopt;
    }
    std::vector<const GearData*> candidates = _tourDatabase->GetChestGearUpTo(tourIndex);
    // Filtering before the pick means that the pick cannot land on another slot: with 12 pieces of
    // which 3 match, it chooses among those 3. An empty list has to return before Pick.
    std::erase_if(candidates, [&](const GearData* gear) { return gear->Type != *slot; });
    if (candidates.empty()) {
        Log::Warning("Could not find any gear of type {} in tour {}", recipe.id, tourIndex);
        return std::nullopt;
    }

    const GearData* gear = random.Pick(candidates);
    const auto quantities = chest.GetQuantityForTour(tourIndex);
    // The count follows the tier of the piece picked, so it can be looked up only now. A tier
    // without an entry gives no node, and no other piece is tried.
    const int* copies = quantities.Find(gear->Tier);
    return copies ? std::optional{RewardNode{recipe.type, gear->Id, *copies}} : std::nullopt;
}

} // namespace Rewards
