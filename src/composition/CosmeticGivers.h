#pragma once

#include "app/Prelude.h"

// clang-format off
namespace App { struct LuckySpinPack; struct RewardNode; }
namespace Challenges { struct ChallengePathNode; }
namespace Core { struct IRewardData; }
namespace CustomizationSystem { struct CosmeticData; struct CostumeData; }
namespace Shop { struct Reward; }
// clang-format on

/// Who gives which cosmetic, for the data checks that hold the shop, the spin and the live events to each other.
namespace Composition::CosmeticGivers {

using CustomizationSystem::CosmeticData;

// The whole cosmetic that a reward gives, if it gives one: fragments make nobody an owner.
const CosmeticData* FindWholeCosmetic(const IRewardData* reward);
const CosmeticData* FindWholeCosmetic(const App::RewardNode& prize);
const CosmeticData* FindWholeCosmetic(const Shop::Reward& reward);

/// The whole cosmetics of a challenge's authored path.
std::vector<const CosmeticData*> ListWholeCosmetics(const std::vector<Challenges::ChallengePathNode>& path);

/// The trophies from which every player owns it: 0 for the defaults that everyone starts with, the step's for one
/// that the road gives whole. Nothing for a cosmetic that some players may never have.
std::optional<int> FindOwnedByEveryoneFrom(const CosmeticData& cosmetic);
/// Says what makes everyone an owner at those trophies: "every player starts with it" or "the road gives it at 270
/// trophies".
std::string DescribeOwnership(int trophies);

/// The trophies of the road's first step that gives shards of that costume, if any does.
std::optional<int> FindShardsOnRoad(const CustomizationSystem::CostumeData& costume);

/// What a lucky spin pack is played for: the prize that its screen shows off (`costumeId` of its `rewardType`) and
/// every cosmetic of its rarest cosmetic categories, a costume's fragments standing for the costume. Currencies are
/// no tier of it, whatever rarity they are given.
std::vector<const CosmeticData*> ListChase(const App::LuckySpinPack& pack);

} // namespace Composition::CosmeticGivers
