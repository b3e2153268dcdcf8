/*
 * Checks the shop's configuration and tables for packs that could not be sold or are worth too
 * little. CheckPacks is registered as a rule for ShopConfigData, so it takes whichever
 * configuration it is handed. CheckShopTables instead reads the shipped defaults and asset tables,
 * and its checks write into the caller's list of problems under the name of the data file
 * concerned. It also works out the largest tour multiplier, which the comparison of coin packs
 * with chest packs needs.
 */
#include "shop/ShopChecks.h"

#include "app/configs/ShopConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "engine/assets/TableCheck.h"
#include "framework/configs/ConfigInstaller.h"
#include "framework/configs/ConfigRules.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"
#include "shop/currency/CurrencyRefillData.h"
#include "shop/lucky_spin/LuckySpinPackCheck.h"
#include "world/tours/TourData.h"

namespace Shop {
namespace {

/// Free claims are stored under the pack's id alone, whichever list it is in.
void CheckPackIds(const TableCheck& check, const ShopConfigData& config) {
    // The four lists are pooled before the test, so a coin pack and a chest pack that share an id
    // clash just as two coin packs would.
    std::vector<std::string> ids;
    const auto add = [&](const auto& packs) {
        for (const auto& pack : packs)
            ids.push_back(pack.id);
    };
    add(config.luckySpinPacks.luckySpinPacks);
    add(config.coinPacks.coinPacks);
    add(config.ticketPacks.currencyPacks);
    add(config.chestPacks.chestPacks);
    check.RequireUniqueIds(ids);
}

// What only the shipped wheels must have: the wheel's own rules hold the packs from the backend to the rest each
// time the shop lists them, so that one broken pack is left out rather than the whole configuration.
void CheckShippedWheel(const TableCheck& check, const ShopConfigData& config, const LuckySpinPack& pack) {
    const auto& cosmetics = Assets::Get<CustomizationSystem::CustomizationDatabase>();
    const std::optional<std::string> problem = LuckySpinSystem::FindPackProblem(pack, config, cosmetics);
    // The text is passed as an argument rather than as the format, so braces in it do no harm. The
    // fallback is needed because arguments are evaluated even when there is no problem.
    check.Require(!problem, "{}", problem.value_or(""));
    check.Require(pack.duration > 0, "'{}' needs a duration", pack.id);
    // Rewards that are not cosmetic pass without a lookup.
    check.Require(!IsCosmetic(pack.rewardType) || cosmetics.GetCosmetic(pack.rewardType, pack.costumeId),
                  "the {} '{}' of '{}' does not exist", EnumName(pack.rewardType), pack.costumeId, pack.id);
}

void CheckShippedWheels(const TableCheck& check) {
    const auto& config = VornGames::Framework::Configs::ConfigInstaller::GetDefaults<ShopConfigs>();
    for (const LuckySpinPack& pack : config.luckySpinPacks.luckySpinPacks)
        CheckShippedWheel(check, config, pack);
}

// A pack gives something, for a price that can be paid; beyond these a number is a mistake or an attack.
constexpr int MaxAmount = 1'000'000;
constexpr int MaxGemPrice = 100'000;

// Both ends are allowed: 0 and 100000 pass, while -1 and 100001 do not.
void CheckPrice(const TableCheck& check, const std::string& packId, int gemPrice) {
    check.Require(gemPrice >= 0 && gemPrice <= MaxGemPrice, "'{}' has to cost 0 to {} gems", packId, MaxGemPrice);
}

void CheckPacks(const TableCheck& check, const ShopConfigData& config) {
    const auto checkChest = [&](const std::string& id) {
        check.Require(Assets::Get<Rewards::ChestDatabase>().TryGetChestData(id), "the chest '{}' does not exist", id);
    };

    CheckPackIds(check, config);
    // The free chest has to exist even when its daily limit is 0.
    checkChest(config.gearFreeChestID);
    for (const ChestPack& pack : config.chestPacks.chestPacks) {
        checkChest(pack.chestId);
        CheckPrice(check, pack.id, pack.gemPrice);
    }
    const auto checkCurrency = [&](const CurrencyPack& pack) {
        check.Require(Assets::Find<CurrencyData>(pack.currencyUid), "the currency '{}' does not exist",
                      pack.currencyUid);
        check.Require(pack.amount > 0 && pack.amount <= MaxAmount, "'{}' has to give 1 to {}", pack.id, MaxAmount);
        CheckPrice(check, pack.id, pack.gemPrice);
    };
    // Coin packs and ticket packs can both be passed as a CurrencyPack, so one check serves the
    // two lists.
    std::ranges::for_each(config.coinPacks.coinPacks, checkCurrency);
    std::ranges::for_each(config.ticketPacks.currencyPacks, checkCurrency);
    check.Require(config.gearFreeChestDailyLimit >= 0 && config.gearFreeChestDailyLimit <= 100,
                  "the free chests of a day have to be 0 to 100");
    check.Require(config.coinMultiplierAccordingToGem > 0 && config.coinMultiplierAccordingToGem <= MaxAmount,
                  "a gem has to be worth more than 0 gold and at most {}", MaxAmount);
}

void CheckTicketRefill(const TableCheck& check) {
    const auto& shown = Assets::Get<TicketSettingsData>();
    const auto isAsShown = [&](const CurrencyRefillData& refill) {
        return refill.CurrencyData == Assets::Get<CurrencyDatabase>().Ticket() && refill.Capacity == shown.Capacity &&
               refill.RefillDuration == shown.RefillDuration;
    };
    // One row that agrees in currency, capacity and duration is enough; an empty table fails.
    check.Require(std::ranges::any_of(Assets::Get<CurrencyRefillDatabase>().currencyRefillData, isAsShown),
                  "tickets do not refill the way their settings say");
}

} // namespace

// Compares gold per gem, taking the middle of the chest's range at the given multiplier. A chest
// of 100 to 300 gold for 40 gems at multiplier 2 gives 2 * 400 / 2 = 400 gold, or 10 a gem. A coin
// pack for 50 gems then has to give more than 500 gold; exactly 500 fails.
void CheckCoinPacksKeepTheirWorth(const TableCheck& check, const ShopConfigData& config, float largestMultiplier) {
    // A chest pack also gives gems and gear, which a coin pack does not: the gold alone is held against it.
    for (const ChestPack& chestPack : config.chestPacks.chestPacks) {
        const Rewards::ChestData* chest = Assets::Get<Rewards::ChestDatabase>().TryGetChestData(chestPack.chestId);
        // A chest that does not exist is reported by CheckPacks, and one without a gem price has
        // no rate to compare.
        if (!chest || chestPack.gemPrice <= 0)
            continue;
        // The sum becomes a float before it is halved, so a range of 1 to 2 counts as 1.5 rather
        // than 1.
        const float gold = largestMultiplier * static_cast<float>(chest->GoldAmount.Min + chest->GoldAmount.Max) / 2;
        const float chestRate = gold / static_cast<float>(chestPack.gemPrice);
        for (const CoinPack& coinPack : config.coinPacks.coinPacks) {
            const float packRate = static_cast<float>(coinPack.amount) / static_cast<float>(coinPack.gemPrice);
            // Coin packs priced at 0 or less are exempt, as they have no meaningful rate.
            check.Require(coinPack.gemPrice <= 0 || packRate > chestRate,
                          "'{}' gives {:.1f} gold a gem, where '{}' gives {:.1f} in the richest tour", coinPack.id,
                          packRate, chestPack.id, chestRate);
        }
    }
}

void AddShopConfigRules() {
    VornGames::Framework::Configs::ConfigRules<ShopConfigData>::Add(CheckPacks);
}

void CheckShopTables(std::vector<std::string>& problems) {
    CheckShippedWheels({problems, "data/configs/ShopConfigs.json"});
    // Starting at 1 keeps the base gold as the least that is compared, even without tours. A null
    // tour counts as 1 too, so multipliers of 0.5, null and 3 give 3.
    float largestMultiplier = 1;
    for (const Main::TourData* tour : Assets::Get<Main::TourDatabase>().Tours)
        largestMultiplier = std::max(largestMultiplier, tour ? tour->CurrencyMultiplier : 1.0f);
    CheckCoinPacksKeepTheirWorth({problems, "data/configs/ShopConfigs.json"},
                                 VornGames::Framework::Configs::ConfigInstaller::GetDefaults<ShopConfigs>(),
                                 largestMultiplier);
    CheckTicketRefill({problems, "data/shop/refills.json"});
}

} // namespace Shop
