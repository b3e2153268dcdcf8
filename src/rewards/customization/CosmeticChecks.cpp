/*
 * Checks the cosmetic tables, and the shop configuration that sets gem prices for them.
 * `CheckCosmeticTables` runs the same template over the database's three lists and adds what it
 * finds to the caller's problems. `AddCosmeticConfigRules` checks nothing itself: it registers
 * `CheckGemConversions`, which is handed a `ShopConfigData` later and compares it with the
 * cosmetics in the database.
 */
#include "rewards/customization/CosmeticChecks.h"

#include "app/configs/ShopConfigs.h"
#include "engine/assets/TableCheck.h"
#include "framework/configs/ConfigRules.h"
#include "rewards/customization/EnumExtensions.h"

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
    // Fragments take the costumes' rarities, having none of their own. Only rarities in use are
    // collected, so a rarity that no trail has needs no trail price.
    const std::pair<LuckySpinRewardType, std::set<CosmeticRarity>> kinds[] = {
        {Costume, FindRarities(all.Costumes)},
        {CostumeFragment, FindRarities(all.Costumes)},
        {Trail, FindRarities(all.Trails)},
        {SmashFX, FindRarities(all.SmashFXs)},
    };
    for (const auto& [kind, rarities] : kinds) {
        for (const CosmeticRarity rarity : rarities) {
            // `ToRarity` throws for Uncommon, which would end the check early. `CheckCosmetics`
            // reports such items instead.
            if (rarity == CosmeticRarity::Uncommon)
                continue;
            check.Require(shop.FindGemAccordingToRarity(kind, EnumExtensions::ToRarity(rarity)) > 0,
                          "there is no gem conversion for {} {}", EnumName(rarity), EnumName(kind));
        }
    }
}

template <class T>
void CheckCosmetics(std::vector<std::string>& problems, std::string file, const std::vector<const T*>& all,
                    const T* defaultItem) {
    const TableCheck check{problems, std::move(file)};
    check.RequireUniqueIds(all, &T::Id);
    // Compares pointers, not ids, so the default has to be the very object in the list.
    check.Require(std::ranges::find(all, defaultItem) != all.end(), "the default is not among the database's own");

    for (const T* cosmetic : all) {
        // Either character is enough to refuse an id: both 'a,b' and 'a|b' fail.
        check.Require(cosmetic->Id.find_first_of(",|") == std::string::npos, "an inventory cannot store the id '{}'",
                      cosmetic->Id);
        check.Require(cosmetic->Rarity != CosmeticRarity::Uncommon, "'{}' is Uncommon, which the shop cannot show",
                      cosmetic->Id);
        // Only `CostumeData` has a `FragmentCount`, so without `constexpr` the trail and smash
        // effect versions would not compile.
        if constexpr (std::is_same_v<T, CostumeData>)
            check.Require(cosmetic->FragmentCount > 0, "'{}' needs no fragments, so everybody would own it",
                          cosmetic->Id);
    }
}

} // namespace

void AddCosmeticConfigRules() {
    VornGames::Framework::Configs::ConfigRules<ShopConfigData>::Add(CheckGemConversions);
}

void CheckCosmeticTables(std::vector<std::string>& problems) {
    const auto& all = Assets::Get<CustomizationDatabase>();
    CheckCosmetics(problems, "data/cosmetics/costumes.json", all.Costumes, all.defaultCostume);
    CheckCosmetics(problems, "data/cosmetics/trails.json", all.Trails, all.defaultTrail);
    CheckCosmetics(problems, "data/cosmetics/smash_effects.json", all.SmashFXs, all.defaultSmashFX);
}

} // namespace CustomizationSystem
