#include "ShopVisit.h"

#include "app/configs/ShopConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"
#include "backend/library/session/Session.h"
#include "combat/gear/GearSave.h"
#include "core/currency/CurrencySave.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/customization/CustomizationService.h"
#include "shop/catalogue/DailyOffer.h"
#include "shop/catalogue/ShopService.h"
#include "shop/lucky_spin/FreeSpinCycle.h"
#include "shop/lucky_spin/LuckySpinBatch.h"
#include "shop/lucky_spin/LuckySpinDraw.h"
#include "shop/lucky_spin/LuckySpinPackRules.h"
#include "shop/packs/ChestPackOpening.h"
#include "shop/packs/CurrencyPackSales.h"
#include "shop/packs/DailyOfferClaims.h"
#include "shop/packs/FreeGearChest.h"
#include "shop/packs/LuckySpinClaim.h"
#include "shop/packs/PackPayment.h"
#include "shop/packs/ShopPrices.h"

namespace Balance {
namespace {

using Shop::DailyOffer;
using Shop::RewardType;

/// The wheel's seeds, as the shop draws them.
constexpr int SeedMin = -1000;
constexpr int SeedMax = 1000;

std::optional<App::LuckySpinRewardType> ToCosmeticKind(RewardType type) {
    switch (type) {
    case RewardType::Costume: return App::LuckySpinRewardType::Costume;
    case RewardType::CostumeFragment: return App::LuckySpinRewardType::CostumeFragment;
    case RewardType::Trail: return App::LuckySpinRewardType::Trail;
    case RewardType::SmashFX: return App::LuckySpinRewardType::SmashFX;
    default: return std::nullopt;
    }
}

} // namespace

ShopVisit::ShopVisit() : _spinClaim(Make<LuckySpinSystem::LuckySpinClaim>()) {}

ShopVisit::~ShopVisit() = default;

void ShopVisit::Visit(Random& luck) {
    // The road opens the shop's button.
    if (!_unlocks->IsFeatureUnlocked(_features->Shop) || !_shop->IsReady() || Halyx::Session::GetTime() <= 0)
        return;
    InjectionContainer::GetInjector().Inject(_spinClaim);
    const App::ShopConfigData& config = _shopConfigs->GetData();
    for (const App::CoinPack& pack : config.coinPacks.coinPacks)
        ClaimCurrencyPack(pack, "shop_coin_pack_");
    for (const App::CurrencyPack& pack : config.ticketPacks.currencyPacks)
        ClaimCurrencyPack(pack, "shop_currency_pack_");
    ClaimChestPackForAd();
    ClaimGearChestForAd();
    SpinForFree(luck);
    ClaimOffers();
    BuyChests();
}

/// Free once; from then on a free pack is there for an ad, and one ad a sitting is what a player puts up with. Nobody
/// watches one for tickets that they have no challenge to spend on.
void ShopVisit::ClaimCurrencyPack(const App::CurrencyPack& pack, const std::string& placementPrefix) {
    if (!pack.isFree)
        return;
    const Core::CurrencyData* currency = _currencyDatabase->GetCurrency(pack.currencyUid);
    if (!currency)
        return;
    if (_currencyPacks->IsFreeAvailable(pack))
        _currencyPacks->TryClaimFree(pack, *currency, placementPrefix + pack.id + "_free");
    else if (currency != _currencyDatabase->Ticket() || _currencies->GetValue(currency->Uid) < TicketsWanted)
        _currencyPacks->Grant(pack, *currency, placementPrefix + pack.id + "_rewarded");
}

void ShopVisit::ClaimChestPackForAd() {
    for (const App::ChestPack& pack : _shopConfigs->GetData().chestPacks.chestPacks) {
        if (pack.isRewarded && _chestPacks->IsRewardedAvailable(pack))
            _chestPacks->Open(pack, Shop::ChestPackOpening::Rewarded);
    }
}

/// One ad a sitting, as for everything else that an ad pays for: three sittings use up the day's chests.
void ShopVisit::ClaimGearChestForAd() {
    _gearChest->CheckCoolDown();
    if (!_gearChest->IsSoldOut() && Halyx::Session::GetTime() > 0)
        _gearChest->Grant(Halyx::Session::GetTime());
}

void ShopVisit::SpinForFree(Random& luck) {
    for (const App::LuckySpinPack& pack : _shop->GetLuckySpinPacks()) {
        const LuckySpinSystem::LuckySpinCycle cycle{Halyx::Session::GetTime(), pack.duration};
        if (!pack.isFree || !cycle.HasCycles())
            continue;
        LuckySpinSystem::FreeSpinCycle freeSpin{*_savableDataFactory, pack.id, cycle.GetNumber()};
        if (!freeSpin.IsAvailable())
            continue;
        freeSpin.Take();
        const int seed = luck.Range(SeedMin, SeedMax);
        LuckySpinSystem::LuckySpinBatch{*_savableDataFactory}.Start(pack.id, 1, seed);
        LuckySpinSystem::LuckySpinDraw draw{
            pack, seed, _shopConfigs->GetData(),
            [this](App::LuckySpinRewardType kind, std::string_view id) { return _cosmetics->HasCosmetic(kind, id); }};
        _spinClaim->Claim(draw.Draw(), pack, "free");
    }
}

/// The free claim, one ad when the offer allows one now, and a purchase when it is worth its price.
void ShopVisit::ClaimOffers() {
    const auto& offers = _shop->GetDailyOffers();
    if (!offers)
        return;
    for (const DailyOffer& offer : *offers) {
        if (offer.RewardType == RewardType::None || _offers->IsSoldOut(offer))
            continue;
        if (_offers->IsFreeUnused(offer)) {
            _offers->ClaimFree(offer);
        } else if (offer.IsRewarded) {
            // The offer itself lifts its cooldown once it is over.
            _offers->ClaimRewarded(offer);
        } else if (offer.PriceCurrency && IsWorthItsPrice(offer) &&
                   _payment->TryPay(*offer.PriceCurrency, offer.Price, "shop_offer_pack")) {
            _offers->GrantPurchase(offer, Shop::DailyOfferClaims::Paid);
        }
    }
}

/// Nothing that the player has already; gear only when it is worn, so that its copies go to an upgrade; and never
/// dearer than the shop's own price for the same thing, or than the gems kept back allow.
bool ShopVisit::IsWorthItsPrice(const DailyOffer& offer) const {
    if (IsOfNoUse(offer))
        return false;
    if (offer.PriceCurrency == _currencyDatabase->Gem() &&
        _currencies->GetValue(offer.PriceCurrency->Uid) < static_cast<float>(offer.Price + GemReserve))
        return false;
    const App::ShopConfigData& config = _shopConfigs->GetData();
    const std::optional<float> price = Shop::ShopPrices::GetOfferGemPrice(offer, config, *_currencyDatabase);
    const std::optional<float> shopPrice = Shop::ShopPrices::GetShopGemPrice(offer, config, *_cosmeticDatabase);
    return price && (!shopPrice || *price <= *shopPrice);
}

bool ShopVisit::IsOfNoUse(const DailyOffer& offer) const {
    if (const auto kind = ToCosmeticKind(offer.RewardType))
        return _cosmetics->HasCosmetic(*kind, offer.Id);
    if (offer.RewardType == RewardType::Gear) {
        // Copies of gear that is not worn do the player no good.
        const auto worn = _gearSave->GetEquippedGear();
        return std::ranges::none_of(worn, [&](const auto& entry) { return entry.second == offer.Id; });
    }
    return false;
}

/// What is above the reserve buys the dearest chest that it pays for: chests are what gems are for.
void ShopVisit::BuyChests() {
    const Core::CurrencyData& gem = *_currencyDatabase->Gem();
    auto packs = _shopConfigs->GetData().chestPacks.chestPacks;
    std::ranges::sort(packs, std::greater{}, &App::ChestPack::gemPrice);
    for (const App::ChestPack& pack : packs) {
        while (pack.gemPrice > 0 && _payment->CanPay(gem, pack.gemPrice + GemReserve) &&
               _payment->TryPay(gem, pack.gemPrice, "shop_chest_pack")) {
            _chestPacks->Open(pack, Shop::ChestPackOpening::Paid);
        }
    }
}

} // namespace Balance
