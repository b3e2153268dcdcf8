#pragma once

#include "engine/ui/Ui.h"
#include "shop/screens/cards/ShopPackUI.h"

// clang-format off
namespace Kto::UiFramework { class UIFrame; }
namespace Rewards { struct ChestData; struct ChestDatabase; }
namespace Shop { class ChestPackOpening; class ShopService; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Shop::UI {

class BadgeView;

/// A chest pack of the shop's chest section: the chest, its name, its gem price or, once a day, an ad. A tap opens the
/// pack's detail popup; when that reports a purchase, the chest is opened at once and its reveal shown.
class ShopChestPackUI : public ShopPackUI {
public:
    void Init(const IShopPack& pack, Ref<Node> loadingScreen, Ref<ShopMenuScreen> shopMenuScreen) override;

private:
    void OnEnable() override;

    bool IsRewardedAvailable() const;
    Routine SetStatusRewarded();
    void SetPurchaseObjectStatuses(bool isRewarded);
    void SetChestIcon();
    void SetNameText();
    void SetPriceText();
    void SetButtonAction();
    void Purchase();
    void RefreshContentRect();
    void OnPurchased(const std::string& purchaseType);

    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<UIFrame> _uiFrame{this};
    Inject<ShopService> _shopService{this};
    Inject<ChestPackOpening> _chestPackOpening{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};

    Ref<Image> chestIcon;
    Ref<Label> nameText;
    Ref<Label> priceAmountText;
    Ref<Node> paidGroup;
    Ref<Node> rewardedGroup;
    Ref<BadgeView> badgeView;
    Ref<Button> purchaseButton;

    App::ChestPack _chestPack;
    const Rewards::ChestData* _chestData = nullptr;

    DESCRIBE(ShopChestPackUI, (ShopPackUI), chestIcon, nameText, priceAmountText, paidGroup, rewardedGroup, badgeView,
             purchaseButton)
};

} // namespace Shop::UI
