/*
 * Decides whether a daily offer can still be taken, and records and grants it when it is. The free
 * claim comes first; once it is used, an offer that is free or rewarded goes on under the ad
 * limit, while a paid one is closed by its sold flag. ClaimFree and ClaimRewarded store their own
 * state and then go through GrantPurchase, which leads to GrantReward. The stored values are
 * looked up by the offer's id on each call, so no copy of them is kept here.
 */
#include "shop/packs/DailyOfferClaims.h"

#include "backend/library/session/Session.h"
#include "rewards/customization/CustomizationService.h"
#include "shop/packs/RewardGrant.h"

namespace Shop {
namespace {

bool IsCosmetic(const DailyOffer& offer) {
    return offer.RewardType == RewardType::Costume || offer.RewardType == RewardType::CostumeFragment;
}

bool IsPaid(const DailyOffer& offer) {
    return !offer.IsFree && !offer.IsRewarded;
}

} // namespace

DailyOfferClaims::Prefs DailyOfferClaims::GetPrefs(const DailyOffer& offer) const {
    return {.free = _savableDataFactory->Create(offer.OfferId + "_free", false),
            .sold = _savableDataFactory->Create(offer.OfferId + "_sold", false),
            .rewardedCount = _savableDataFactory->Create(offer.OfferId + "_rewarded_count", 0),
            .rewardedCooldown = _savableDataFactory->Create<std::int64_t>(offer.OfferId + "_rewarded_cooldown", 0)};
}

bool DailyOfferClaims::IsFreeUnused(const DailyOffer& offer) const {
    return offer.IsFree && !GetPrefs(offer).free.Get();
}

// The order of the checks matters: an owned costume closes the offer even if its free claim is
// unused, and an unused free claim keeps it open before the sold flag or the ad count is read.
// Despite being const, this can write: it zeroes the ad count once the window has passed.
bool DailyOfferClaims::IsSoldOut(const DailyOffer& offer) const {
    if (IsCosmetic(offer) && _customizationService->HasCostume(offer.Id))
        return true;
    if (IsFreeUnused(offer))
        return false;
    Prefs prefs = GetPrefs(offer);
    if (IsPaid(offer))
        return prefs.sold.Get();
    // Kept on purpose: no limit at all.
    if (offer.RewardedLimit <= 0 || prefs.rewardedCount.Get() < offer.RewardedLimit)
        return false;
    // Reached only at the limit. With a limit of 3 and a cooldown of 3600, a third ad at second
    // 10000 closes the offer until 13600, and a check at 13600 starts the count again.
    const std::int64_t now = Halyx::Session::GetTime();
    if (now == 0 || now < prefs.rewardedCooldown.Get())
        return true;
    prefs.rewardedCount.Set(0);
    return false;
}

std::string DailyOfferClaims::GetFloatingMessage(const DailyOffer& offer) const {
    if (IsPaid(offer))
        return "Comeback tomorrow!";
    const std::int64_t now = Halyx::Session::GetTime();
    if (now == 0)
        return "Comeback later!";
    // Clamped so that a window already over reads as 0m 0s. The hours appear only from 3600
    // seconds up: 3725 gives "1h 2m 5s" and 125 gives "2m 5s".
    const std::int64_t left = std::max<std::int64_t>(GetPrefs(offer).rewardedCooldown.Get() - now, 0);
    std::string message = "Comeback in\n";
    if (left >= 3600)
        message += fmt::format("{}h ", left / 3600);
    return message + fmt::format("{}m {}s", left % 3600 / 60, left % 60);
}

std::optional<std::int64_t> DailyOfferClaims::GetSecondsToRearm(const DailyOffer& offer) const {
    if (IsPaid(offer))
        return std::nullopt;
    const Prefs prefs = GetPrefs(offer);
    const std::int64_t now = Halyx::Session::GetTime();
    if (prefs.rewardedCount.Get() < offer.RewardedLimit || now == 0 || now >= prefs.rewardedCooldown.Get())
        return std::nullopt;
    // The extra second puts the wake-up past the end of the window: at 13000 with a window ending
    // at 13600 this gives 601.
    return prefs.rewardedCooldown.Get() - now + 1;
}

void DailyOfferClaims::Rearm(const DailyOffer& offer) {
    GetPrefs(offer).rewardedCount.Set(0);
}

std::optional<DailyOfferClaims::Grant> DailyOfferClaims::ClaimFree(const DailyOffer& offer) {
    if (!IsFreeUnused(offer) || Halyx::Session::GetTime() == 0)
        return std::nullopt;
    Prefs prefs = GetPrefs(offer);
    // Stored before the grant, so a second call finds the claim used.
    prefs.free.Set(true);
    return GrantPurchase(offer, Free);
}

std::optional<DailyOfferClaims::Grant> DailyOfferClaims::ClaimRewarded(const DailyOffer& offer) {
    const std::int64_t now = Halyx::Session::GetTime();
    if (now == 0)
        return std::nullopt;
    Prefs prefs = GetPrefs(offer);
    // The window moves with every ad; it matters only once the limit is reached.
    prefs.rewardedCooldown.Set(now + offer.RewardedCooldown);
    prefs.rewardedCount.Set(prefs.rewardedCount.Get() + 1);
    return GrantPurchase(offer, Rewarded);
}

DailyOfferClaims::Grant DailyOfferClaims::GrantPurchase(const DailyOffer& offer, std::string_view purchaseType) {
    // Set for free and rewarded claims as well, but IsSoldOut reads it only for a paid offer.
    GetPrefs(offer).sold.Set(true);
    return GrantReward(offer, purchaseType);
}

// Has to run before the first claim, since GrantReward goes through the object made here.
void DailyOfferClaims::OnReady() {
    _grant = _instantiator->Make<RewardGrant>();
}

/// Everything is granted before any of it is shown, so leaving during the reveals loses nothing.
DailyOfferClaims::Grant DailyOfferClaims::GrantReward(const DailyOffer& offer, std::string_view purchaseType) {
    const Reward reward{.rewardType = offer.RewardType, .id = offer.Id, .amount = offer.Amount};
    const CurrencyData* currency = RewardGrant::GetCurrency(reward);
    // A currency's bars are told by the card's flight; a chest is opened once for each of the offer's amount.
    const std::optional<RewardGrant::Granted> granted =
        currency ? _grant->Grant(reward, GetCurrencyPlacement(offer, purchaseType))
                 : _grant->Grant(reward, Placement, true);
    Grant grant;
    // A reward that could not be granted comes back as an empty Grant, so the optional of
    // ClaimFree or ClaimRewarded still holds a value and the claim stays counted.
    if (!granted)
        return grant;
    if (currency) {
        grant.currency = currency;
        grant.currencyAmount = offer.Amount;
    } else if (offer.RewardType == RewardType::Chest) {
        grant.chests = granted->rolls;
    } else {
        grant.items = granted->rolls.front();
    }
    return grant;
}

// For a currency the id is left blank but both underscores stay, as in "shop_offer_pack__free".
std::string DailyOfferClaims::GetCurrencyPlacement(const DailyOffer& offer, std::string_view purchaseType) {
    // Analytics have always had a currency's offers with no id.
    return fmt::format("shop_offer_pack_{}_{}", GetCurrency(offer) ? "" : offer.Id, purchaseType);
}

} // namespace Shop
