#include "rewards/customization/CosmeticChecks.h"

#include "app/configs/ShopConfigs.h"
#include "engine/assets/TableCheck.h"
#include "framework/configs/ConfigRules.h"
#include "rewards/customization/EnumExtensions.h"
#include "rewards/fallback/FallbackRewardData.h"

namespace CustomizationSystem {
namespace {

template <class T>
std::set<CosmeticRarity> FindRarities(const std::vector<const T*>& all) {
    std::set<CosmeticRarity> rarities;
    for (const T* cosmetic : all)
        rarities.insert(cosmetic->Rarity);
    return rarities;
}

/// A cosmetic that the player has already is paid in gems, so every rarity of every kind needs its price.
void CheckGemConversions(const TableCheck& check, const ShopConfigData& shop) {
    using enum LuckySpinRewardType;
    const auto& all = Assets::Get<CustomizationDatabase>();
    const std::pair<LuckySpinRewardType, std::set<CosmeticRarity>> kinds[] = {
        {Costume, FindRarities(all.Costumes)},
        {CostumeFragment, FindRarities(all.Costumes)},
        {Trail, FindRarities(all.Trails)},
        {SmashFX, FindRarities(all.SmashFXs)},
    };
    for (const auto& [kind, rarities] : kinds) {
        for (const CosmeticRarity rarity : rarities) {
            if (rarity == CosmeticRarity::Uncommon)
                continue;
            check.Require(shop.FindGemAccordingToRarity(kind, EnumExtensions::ToRarity(rarity)) > 0,
                          "there is no gem conversion for {} {}", EnumName(rarity), EnumName(kind));
        }
    }
}

void CheckFallback(std::vector<std::string>& problems, LuckySpinRewardType kind, CosmeticRarity rarity) {
    const TableCheck check{problems, "data/cosmetics/fallback_rewards.json"};
    const auto* group = Assets::Get<Rewards::FallbackRewardDatabase>().FindGroup(kind, rarity);
    if (!check.Require(group, "there is no fallback for {} {}", EnumName(rarity), EnumName(kind)))
        return;
    for (const std::string& id : group->Candidates)
        check.Require(Assets::Get<CustomizationDatabase>().GetCosmetic(kind, id), "there is no {} '{}'", EnumName(kind),
                      id);
}

/// `kinds` are the kinds of reward that give such a cosmetic.
template <class T>
void CheckCosmetics(std::vector<std::string>& problems, std::string file, const std::vector<const T*>& all,
                    const T* defaultItem, std::initializer_list<LuckySpinRewardType> kinds) {
    const TableCheck check{problems, std::move(file)};
    check.RequireUniqueIds(all, &T::Id);
    check.Require(std::ranges::find(all, defaultItem) != all.end(), "the default is not among the database's own");

    std::set<CosmeticRarity> rarities;
    for (const T* cosmetic : all) {
        check.Require(cosmetic->Id.find_first_of(",|") == std::string::npos, "an inventory cannot store the id '{}'",
                      cosmetic->Id);
        if (check.Require(cosmetic->Rarity != CosmeticRarity::Uncommon, "'{}' is Uncommon, which the shop cannot show",
                          cosmetic->Id))
            rarities.insert(cosmetic->Rarity);
        if constexpr (std::is_same_v<T, CostumeData>)
            check.Require(cosmetic->FragmentCount > 0, "'{}' needs no fragments, so everybody would own it",
                          cosmetic->Id);
    }
    for (const LuckySpinRewardType kind : kinds) {
        for (const CosmeticRarity rarity : rarities)
            CheckFallback(problems, kind, rarity);
    }
}

} // namespace

void AddCosmeticConfigRules() {
    VornGames::Framework::Configs::ConfigRules<ShopConfigData>::Add(CheckGemConversions);
}

void CheckCosmeticTables(std::vector<std::string>& problems) {
    using enum LuckySpinRewardType;
    const auto& all = Assets::Get<CustomizationDatabase>();
    CheckCosmetics(problems, "data/cosmetics/costumes.json", all.Costumes, all.defaultCostume,
                   {Costume, CostumeFragment});
    CheckCosmetics(problems, "data/cosmetics/trails.json", all.Trails, all.defaultTrail, {Trail});
    CheckCosmetics(problems, "data/cosmetics/smash_effects.json", all.SmashFXs, all.defaultSmashFX, {SmashFX});
}

} // namespace CustomizationSystem
