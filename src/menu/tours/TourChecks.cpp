/*
 * Checks the tour tables and the tour config, reporting what is wrong as messages instead of
 * stopping at the first problem. CheckTourTables looks at the tours themselves and writes to the
 * list it is given, while AddTourConfigRules registers CheckConfig to run on the config. The
 * config is matched against the tour database, so each tour needs multipliers and weights of its
 * own.
 */
#include "menu/tours/TourChecks.h"

#include "app/configs/TourConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "combat/gear/GearData.h"
#include "engine/assets/TableCheck.h"
#include "framework/configs/ConfigRules.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"
#include "world/tours/TourData.h"

namespace Main {
namespace {

// The lower end of the amount decides: a reward of 0 to 5 does not count, since it may pay
// nothing, while 1 to 5 does.
bool DoesWinPay(const TourData& tour, const CurrencyData* currency) {
    return std::ranges::any_of(tour.WinRewards, [&](const CurrencyRewardData& reward) {
        return reward.Currency == currency && reward.Amount.Min > 0;
    });
}

void CheckTours(const TableCheck& check, const std::vector<const TourData*>& tours) {
    constexpr int MaxTours = Rewards::ChestData::TierCounts::MaxTours;
    const auto& currencies = Assets::Get<CurrencyDatabase>();
    // The limit comes from the chests' tier counts, so the two have to grow together. The nested
    // check reads the first tour, which exists only if this one held.
    if (check.Require(!tours.empty() && std::ssize(tours) <= MaxTours, "there have to be 1 to {} tours", MaxTours))
        check.Require(DoesWinPay(*tours.front(), currencies.Trophy()), "a win in the first tour adds no trophies");

    for (const TourData* tour : tours) {
        // A band of weight 0 does not count, so a tour whose bands all weigh 0 fails like one with
        // none.
        const auto isDrawn = [](const WeightedSkillLevelData& band) { return band.Weight > 0; };
        check.Require(std::ranges::any_of(tour->WeightedSkillLevels, isDrawn), "'{}' has no skill band", tour->Uid);
        check.Require(DoesWinPay(*tour, currencies.Xp()), "a win in '{}' gives no XP", tour->Uid);
    }
}

// Each range must start above 0, run upwards and end at 100 at most: 0.8 to 1.2 passes, while 0 to
// 1 and 1.2 to 0.8 fail.
void CheckMultipliers(const TableCheck& check, const TourSettings& settings, const TourData& tour) {
    const TourInfo info = settings.GetTourInfoById(tour.GetAssetName());
    const std::array ranges{info.aiHpMultiplier, info.aiAtkMultiplier, info.aiBonusAtkMultiplier,
                            info.aiServeMultiplier};
    // Beyond a hundredfold an opponent cannot be hurt or cannot be survived.
    const auto isSane = [](FloatRange range) { return range.min > 0 && range.min <= range.max && range.max <= 100; };
    check.Require(std::ranges::all_of(ranges, isSane), "'{}' lacks multipliers between 0 and 100", tour.GetAssetName());
}

// An empty list fails, as nothing in it has a weight above 0. Single weights may be 0, but their
// ids must still exist.
bool CanDrawFrom(const std::vector<CustomizationWeight>& weights, const std::function<bool(std::string_view)>& exists) {
    // Kept small enough that a draw can add them all up.
    constexpr int MaxWeight = 1'000'000;
    // At the limit, a signed 32-bit sum has room for 2147 weights, or 2,147,000,000 in total.
    return std::ranges::any_of(weights, [](const auto& each) { return each.weight > 0; }) &&
           std::ranges::all_of(weights, [&](const auto& each) {
               return each.weight >= 0 && each.weight <= MaxWeight && exists(each.id);
           });
}

void CheckWeights(const TableCheck& check, const CustomizationWeightAccordingTour& entry, const TourData& tour) {
    const auto isWeapon = [](std::string_view id) {
        const Combat::GearData* gear = Assets::Get<Combat::GearDatabase>().FindGear(id);
        return gear && gear->Type == Combat::GearType::Weapon;
    };
    check.Require(CanDrawFrom(entry.weaponWeights, isWeapon), "'{}' needs weights of weapons that exist", tour.Uid);

    for (const auto kind : {LuckySpinRewardType::Costume, LuckySpinRewardType::Trail, LuckySpinRewardType::SmashFX}) {
        const auto exists = [&](std::string_view id) {
            return Assets::Get<CustomizationSystem::CustomizationDatabase>().GetCosmetic(kind, id) != nullptr;
        };
        const auto pair =
            std::ranges::find(entry.customizationWeights, kind, &CustomizationWeightRewardTypePair::rewardType);
        // The test for a missing kind must come first, because the pair may only be read when it
        // was found.
        check.Require(pair != entry.customizationWeights.end() && CanDrawFrom(pair->weights, exists),
                      "'{}' needs {} weights of cosmetics that exist", tour.Uid, EnumName(kind));
    }
}

// Multipliers are looked up by the tour's asset name, but weights by position: entry 2 belongs to
// the third tour. Reordering the tours therefore means reordering the entries as well. A tour past
// the end of the entries is reported and its weights are skipped.
void CheckConfig(const TableCheck& check, const TourConfigData& config) {
    const auto& tours = Assets::Get<TourDatabase>().Tours;
    const auto& entries = config.customizationIDAccordingTours;
    for (std::size_t index = 0; index < tours.size(); ++index) {
        CheckMultipliers(check, config.tourSettings, *tours[index]);
        if (check.Require(index < entries.size(), "there are no weights for '{}'", tours[index]->Uid))
            CheckWeights(check, entries[index], *tours[index]);
    }
}

} // namespace

void AddTourConfigRules() {
    VornGames::Framework::Configs::ConfigRules<TourConfigData>::Add(CheckConfig);
}

void CheckTourTables(std::vector<std::string>& problems) {
    CheckTours({problems, "data/progress/tours.json"}, Assets::Get<TourDatabase>().Tours);
}

} // namespace Main
