#include "shop/ShopChecks.h"

#include "app/configs/ShopConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "engine/assets/TableCheck.h"
#include "framework/configs/ConfigInstaller.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"
#include "shop/currency/CurrencyRefillData.h"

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

void CheckWheel(const TableCheck& check, const ShopConfigData& config, const LuckySpinPack& pack) {
    const auto checkPrize = [&](LuckySpinRewardType kind, const std::string& id) {
        check.Require(!IsCosmetic(kind) ||
                          Assets::Get<CustomizationSystem::CustomizationDatabase>().GetCosmetic(kind, id),
                      "the {} '{}' of '{}' does not exist", EnumName(kind), id, pack.id);
    };
    const auto hasWeight = [](const auto& each) { return each.weight > 0; };

    check.Require(pack.duration > 0, "'{}' needs a duration", pack.id);
    check.Require(std::ranges::any_of(pack.rewardData, hasWeight), "'{}' has no prizes", pack.id);
    checkPrize(pack.rewardType, pack.costumeId);
    for (const LuckySpinRewardData& category : pack.rewardData) {
        check.Require(std::ranges::any_of(category.rewardItems, hasWeight), "a category of '{}' is empty", pack.id);
        check.Require(!IsCosmetic(category.rewardType) ||
                          config.FindGemAccordingToRarity(category.rewardType, category.rarity),
                      "a category of '{}' has no gem conversion", pack.id);
        for (const LuckySpinRewardItem& item : category.rewardItems)
            checkPrize(category.rewardType, item.id);
    }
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
