/*
 * Checks the fallback table against the cosmetics that exist. For each kind of cosmetic reward it
 * gathers the rarities in use, then requires a group for each and a real cosmetic behind every
 * candidate id.
 */
#include "rewards/fallback/FallbackChecks.h"

#include "engine/assets/TableCheck.h"
#include "rewards/fallback/FallbackRewardData.h"

namespace Rewards {
namespace {

using CustomizationSystem::CosmeticRarity;
using CustomizationSystem::CustomizationDatabase;

// Problems are added to the list and not thrown, so one run can report them all. Without a group
// there are no candidates to look at, hence the early return. A group with no candidates passes,
// as `FallbackRewardService` then gives gems.
void CheckFallback(std::vector<std::string>& problems, LuckySpinRewardType kind, CosmeticRarity rarity) {
    const TableCheck check{problems, "data/cosmetics/fallback_rewards.json"};
    const auto* group = Assets::Get<FallbackRewardDatabase>().FindGroup(kind, rarity);
    if (!check.Require(group, "there is no fallback for {} {}", EnumName(rarity), EnumName(kind)))
        return;
    for (const std::string& id : group->Candidates)
        check.Require(Assets::Get<CustomizationDatabase>().GetCosmetic(kind, id), "there is no {} '{}'", EnumName(kind),
                      id);
}

/// `kinds` are the kinds of reward that give such a cosmetic. An Uncommon one is refused with the cosmetics.
template <class T>
void CheckFallbacks(std::vector<std::string>& problems, const std::vector<const T*>& all,
                    std::initializer_list<LuckySpinRewardType> kinds) {
    // A set, so that five Common trails lead to one check and not to the same problem five times.
    std::set<CosmeticRarity> rarities;
    for (const T* cosmetic : all) {
        if (cosmetic->Rarity != CosmeticRarity::Uncommon)
            rarities.insert(cosmetic->Rarity);
    }
    for (const LuckySpinRewardType kind : kinds) {
        for (const CosmeticRarity rarity : rarities)
            CheckFallback(problems, kind, rarity);
    }
}

} // namespace

void CheckFallbackTable(std::vector<std::string>& problems) {
    using enum LuckySpinRewardType;
    const auto& all = Assets::Get<CustomizationDatabase>();
    // Fragments have no list of their own: they belong to costumes and take their rarity from
    // them.
    CheckFallbacks(problems, all.Costumes, {Costume, CostumeFragment});
    CheckFallbacks(problems, all.Trails, {Trail});
    CheckFallbacks(problems, all.SmashFXs, {SmashFX});
}

} // namespace Rewards
