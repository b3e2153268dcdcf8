#pragma once

#include "app/Prelude.h"
#include "rewards/customization/IGetItemRoutes.h"
#include "shop/catalogue/ShopService.h"

// clang-format off
namespace Challenges { class ChallengesUtility; }
namespace Kto::UiFramework { class UIFrame; }
namespace Shop::UI { class ShopMenuScreen; }
namespace App { class IChallengesTab; }
// clang-format on

namespace Main {

/// Leads the player from a locked cosmetic to where it is to be had: the challenges that give it, the lucky spin pack
/// that holds it (its info, with the drop rates), or the daily offer that sells it, bought through the offer's own
/// card so that it is paid and granted exactly as a tap on the card would.
class GetItemRoutes : public Object, public CustomizationSystem::IGetItemRoutes {
public:
    bool TryLeadToItem(const std::string& id, CustomizationSystem::CosmeticRarity rarity,
                       std::span<const Shop::RewardType> rewardTypes) override;

private:
    /// Opens the challenges where the one that pays the item stands.
    void LeadToChallenges(const std::string& id);
    /// The store tab goes on, which opens the shop, so that the tab and the screen agree.
    Ref<Shop::UI::ShopMenuScreen> OpenStore();
    void CloseCustomization();
    Task<> OpenLuckySpinPack(Ref<Shop::UI::ShopMenuScreen> shop, LuckySpinPack pack);
    Task<> BuyOffer(Ref<Shop::UI::ShopMenuScreen> shop, Shop::DailyOffer offer);

    Inject<UIFrame> _uiFrame{this};
    Inject<Shop::ShopService> _shopService{this};
    Inject<Challenges::ChallengesUtility> _challengesUtility{this};
    Inject<App::IChallengesTab> _challengesTab{this, WhileBound};
};

} // namespace Main
