/*
 * Answers which cosmetic a reward hands over whole, from what trophy count every player owns one,
 * and what a lucky spin pack is played for. The FindWholeCosmetic overloads bring three forms of
 * reward down to a pointer to the cosmetic's asset, or null for anything else, fragments included.
 * The other functions compare those pointers by address, so they rely on cosmetics being looked up
 * in the one database.
 */
#include "composition/CosmeticGivers.h"

#include "app/configs/RewardNode.h"
#include "app/configs/ShopPacks.h"
#include "challenges/ChallengeData.h"
#include "progression/road/RewardPathData.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/customization/EnumExtensions.h"
#include "rewards/kinds/CosmeticRewards.h"
#include "shop/catalogue/Product.h"

namespace Composition::CosmeticGivers {
namespace {

using App::LuckySpinRewardType;
using CustomizationSystem::CustomizationDatabase;

const CustomizationDatabase& GetCosmetics() {
    return Assets::Get<CustomizationDatabase>();
}

const std::vector<Progression::RewardPathEntry>& GetRoadSteps() {
    // Static, so that the reference returned stays valid when there is no default road.
    static const std::vector<Progression::RewardPathEntry> none;
    const Progression::RewardPathData* road = Assets::Get<Progression::RewardPathDatabase>().DefaultPath;
    return road ? road->Rewards : none;
}

} // namespace

const CosmeticData* FindWholeCosmetic(const IRewardData* reward) {
    // The cast turns a null reward into null, so callers may pass an empty step.
    const auto* cosmetic = dynamic_cast<const Rewards::CosmeticRewardData*>(reward);
    return cosmetic && cosmetic->GetKind() != LuckySpinRewardType::CostumeFragment ? cosmetic->GetCosmetic() : nullptr;
}

const CosmeticData* FindWholeCosmetic(const App::RewardNode& prize) {
    if (prize.type == App::RewardNode::CostumeRewardType)
        return GetCosmetics().GetCosmetic(LuckySpinRewardType::Costume, prize.id);
    if (prize.type == App::RewardNode::TrailRewardType)
        return GetCosmetics().GetCosmetic(LuckySpinRewardType::Trail, prize.id);
    if (prize.type == App::RewardNode::SmashFxRewardType)
        return GetCosmetics().GetCosmetic(LuckySpinRewardType::SmashFX, prize.id);
    return nullptr;
}

const CosmeticData* FindWholeCosmetic(const Shop::Reward& reward) {
    using Shop::RewardType;
    // Checked ahead of the conversion below, so that only these three kinds reach it.
    if (reward.rewardType != RewardType::Costume && reward.rewardType != RewardType::Trail &&
        reward.rewardType != RewardType::SmashFX)
        return nullptr;
    return GetCosmetics().GetCosmetic(CustomizationSystem::EnumExtensions::ToLuckySpinRewardType(reward.rewardType),
                                      reward.id);
}

std::vector<const CosmeticData*> ListWholeCosmetics(const std::vector<Challenges::ChallengePathNode>& path) {
    std::vector<const CosmeticData*> cosmetics;
    for (const Challenges::ChallengePathNode& node : path) {
        if (const CosmeticData* cosmetic = FindWholeCosmetic(node.Reward.get()))
            cosmetics.push_back(cosmetic);
    }
    return cosmetics;
}

std::optional<int> FindOwnedByEveryoneFrom(const CosmeticData& cosmetic) {
    const CustomizationDatabase& cosmetics = GetCosmetics();
    // The defaults are owned from the start, so they answer 0 without a look at the road.
    if (&cosmetic == cosmetics.defaultCostume || &cosmetic == cosmetics.defaultTrail ||
        &cosmetic == cosmetics.defaultSmashFX)
        return 0;
    for (const Progression::RewardPathEntry& step : GetRoadSteps()) {
        // The first match in stored order wins, so this is the lowest threshold only as long as
        // the steps are stored in ascending order.
        if (FindWholeCosmetic(step.Reward.get()) == &cosmetic)
            return step.TrophyThreshold;
    }
    return std::nullopt;
}

std::string DescribeOwnership(int trophies) {
    // A road step at 0 trophies reads as a starting cosmetic too.
    return trophies == 0 ? "every player starts with it" : fmt::format("the road gives it at {} trophies", trophies);
}

std::optional<int> FindShardsOnRoad(const CustomizationSystem::CostumeData& costume) {
    for (const Progression::RewardPathEntry& step : GetRoadSteps()) {
        // Counterpart of FindOwnedByEveryoneFrom for shards: those steps give no whole cosmetic,
        // so that function passes over them.
        const auto* shards = dynamic_cast<const Rewards::CostumeFragmentRewardData*>(step.Reward.get());
        if (shards && shards->GetCosmetic() == &costume)
            return step.TrophyThreshold;
    }
    return std::nullopt;
}

std::vector<const CosmeticData*> ListChase(const App::LuckySpinPack& pack) {
    const CustomizationDatabase& cosmetics = GetCosmetics();
    std::vector<const CosmeticData*> chase;
    // The showcase counts whatever its rarity or weight.
    if (const CosmeticData* showcase = cosmetics.GetCosmetic(pack.rewardType, pack.costumeId))
        chase.push_back(showcase);
    std::optional<Rarity> top;
    for (const App::LuckySpinRewardData& tier : pack.rewardData) {
        // A tier that cannot be drawn must not set the top: if the rarest cosmetic tier has weight
        // 0, the next one down takes its place. With no drawable cosmetic tier, top stays empty
        // and the loop below adds nothing.
        if (IsCosmetic(tier.rewardType) && tier.weight > 0)
            top = std::max(top.value_or(tier.rarity), tier.rarity);
    }
    for (const App::LuckySpinRewardData& tier : pack.rewardData) {
        // Several tiers can share the top rarity, and the items of each of them count.
        if (!IsCosmetic(tier.rewardType) || tier.weight <= 0 || tier.rarity != top)
            continue;
        for (const App::LuckySpinRewardItem& item : tier.rewardItems) {
            const CosmeticData* cosmetic = cosmetics.GetCosmetic(tier.rewardType, item.id);
            // The showcase is often an item of the top tier as well; listed twice, it would have
            // each of its problems reported twice.
            if (cosmetic && std::ranges::find(chase, cosmetic) == chase.end())
                chase.push_back(cosmetic);
        }
    }
    return chase;
}

} // namespace Composition::CosmeticGivers
