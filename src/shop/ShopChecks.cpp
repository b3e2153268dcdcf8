#include "shop/ShopChecks.h"

#include "app/configs/ShopConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "engine/assets/TableCheck.h"
#include "framework/configs/ConfigInstaller.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"
#include "shop/currency/CurrencyRefillData.h"
#include "shop/lucky_spin/LuckySpinPackCheck.h"

namespace Shop {
namespace {

/// Free claims are stored under the pack's id alone, whichever list it is in.
void CheckPackIds(const TableCheck& check, const ShopConfigData& config) {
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

// The wheel's own rules, which the packs from the backend pass too, and what only the shipped packs must have.
void CheckWheel(const TableCheck& check, const ShopConfigData& config, const LuckySpinPack& pack) {
    const auto& cosmetics = Assets::Get<CustomizationSystem::CustomizationDatabase>();
    const std::optional<std::string> problem = LuckySpinSystem::FindPackProblem(pack, config, cosmetics);
    check.Require(!problem, "{}", problem.value_or(""));
    check.Require(pack.duration > 0, "'{}' needs a duration", pack.id);
    check.Require(!IsCosmetic(pack.rewardType) || cosmetics.GetCosmetic(pack.rewardType, pack.costumeId),
                  "the {} '{}' of '{}' does not exist", EnumName(pack.rewardType), pack.costumeId, pack.id);
}

void CheckPacks(const TableCheck& check) {
    const auto& config = VornGames::Framework::Configs::ConfigInstaller::GetDefaults<ShopConfigs>();
    const auto checkChest = [&](const std::string& id) {
        check.Require(Assets::Get<Rewards::ChestDatabase>().TryGetChestData(id), "the chest '{}' does not exist", id);
    };

    CheckPackIds(check, config);
    checkChest(config.gearFreeChestID);
    for (const ChestPack& pack : config.chestPacks.chestPacks)
        checkChest(pack.chestId);
    const auto checkCurrency = [&](const CurrencyPack& pack) {
        check.Require(Assets::Find<CurrencyData>(pack.currencyUid), "the currency '{}' does not exist",
                      pack.currencyUid);
    };
    std::ranges::for_each(config.coinPacks.coinPacks, checkCurrency);
    std::ranges::for_each(config.ticketPacks.currencyPacks, checkCurrency);
    for (const LuckySpinPack& pack : config.luckySpinPacks.luckySpinPacks)
        CheckWheel(check, config, pack);
}

void CheckTicketRefill(const TableCheck& check) {
    const auto& shown = Assets::Get<TicketSettingsData>();
    const auto isAsShown = [&](const CurrencyRefillData& refill) {
        return refill.CurrencyData == Assets::Get<CurrencyDatabase>().Ticket() && refill.Capacity == shown.Capacity &&
               refill.RefillDuration == shown.RefillDuration;
    };
    check.Require(std::ranges::any_of(Assets::Get<CurrencyRefillDatabase>().currencyRefillData, isAsShown),
                  "tickets do not refill the way their settings say");
}

} // namespace

void CheckShopTables(std::vector<std::string>& problems) {
    CheckPacks({problems, "data/configs/ShopConfigs.json"});
    CheckTicketRefill({problems, "data/shop/refills.json"});
}

} // namespace Shop
