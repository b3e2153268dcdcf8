#pragma once

#include "app/prefs/ISavableDataFactory.h"
#include "core/rewards/RewardInfo.h"
#include "shop/catalogue/DailyOffer.h"
#include "shop/packs/RewardGrant.h"

// clang-format off
namespace Core { class CurrencySave; }
namespace CustomizationSystem { class CustomizationService; }
// clang-format on

namespace Shop {

/// What one daily offer has left to give, and giving it. Its state is stored under the offer's id, which is new with
/// every event, so a new day starts every offer afresh and a restart keeps what was claimed:
/// "_free" (the free claim was used), "_sold" (bought or claimed), "_rewarded_count" (ads watched in the current
/// window) and "_rewarded_cooldown" (the server second at which that window ends).
///
/// Server time decides the ad window: while it is unknown (0) an offer at its limit stays sold out and a watched ad
/// gives nothing, so a changed device clock never reopens one.
class DailyOfferClaims : public Object, public IInjectionReady {
public:
    static constexpr const char* Free = "free";
    static constexpr const char* Paid = "paid";
    static constexpr const char* Rewarded = "rewarded";
    /// The placement of every grant of an offer but a currency's.
    static constexpr const char* Placement = "shop_offer_pack";

    /// Every grant of an offer, each chest already opened, in the order they are to be revealed.
    struct Grant {
        /// Gold or gems, added to the balance without telling the bars; the card's flight does that.
        const CurrencyData* currency = nullptr;
        int currencyAmount = 0;
        /// One list per chest.
        std::vector<RewardInfos> chests;
        /// A gear, a costume or its fragments.
        RewardInfos items;
    };

    void OnReady() override;

    bool IsFreeUnused(const DailyOffer& offer) const;
    bool IsSoldOut(const DailyOffer& offer) const;
    /// What a tap on a sold-out offer says.
    std::string GetFloatingMessage(const DailyOffer& offer) const;
    /// Seconds of real time until a rewarded offer at its limit opens again; nothing when it is not waiting.
    std::optional<std::int64_t> GetSecondsToRearm(const DailyOffer& offer) const;
    /// Opens the ad window again once it has passed.
    void Rearm(const DailyOffer& offer);

    /// Takes the free claim and grants. Nothing while server time is unknown or the claim was used.
    std::optional<Grant> ClaimFree(const DailyOffer& offer);
    /// Counts a completed ad and grants. Nothing while server time is unknown.
    std::optional<Grant> ClaimRewarded(const DailyOffer& offer);
    /// After the popup took the price or its ad was watched.
    Grant GrantPurchase(const DailyOffer& offer, std::string_view purchaseType);

    /// "shop_offer_pack_" + the reward's id + "_" + how it was got.
    static std::string GetCurrencyPlacement(const DailyOffer& offer, std::string_view purchaseType);

private:
    struct Prefs {
        ISavableData<bool> free;
        ISavableData<bool> sold;
        ISavableData<int> rewardedCount;
        ISavableData<std::int64_t> rewardedCooldown;
    };
    Prefs GetPrefs(const DailyOffer& offer) const;
    Grant GrantReward(const DailyOffer& offer, std::string_view purchaseType);

    Inject<ISavableDataFactory> _savableDataFactory{this};
    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<Instantiator> _instantiator{this};
    Owned<RewardGrant> _grant;
};

} // namespace Shop
