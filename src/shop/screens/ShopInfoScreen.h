#pragma once

#include "app/ui_framework/helpers/PreloaderView.h"
#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "shop/catalogue/ShopService.h"
#include "shop/packs/PackContent.h"

// clang-format off
namespace App { class IRoadUnlocks; class ToastFeedback; }
namespace Kto::UiFramework { class UIFrame; }
namespace Rewards { struct ChestData; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
namespace World { class CurrencyUtility; }
namespace App { class IShopSections; }
// clang-format on

namespace Shop {
class ChestPackOpening;
class CurrencyPackSales;
class PackPayment;
} // namespace Shop

namespace Shop::UI {

/// The detail popup of a pack sold for soft currency: its label, picture, what it holds and its price, with the ways to
/// get it, for the price or, where the pack allows, for a rewarded ad. It grants nothing: once the price is paid or
/// the ad watched it raises `OnPurchased` and closes, and whoever opened it, having subscribed right after, grants the
/// pack. Every subscriber is dropped when it closes. A price it cannot pay sends the player to that currency's section
/// of the shop.
class ShopInfoScreen : public UIScreenWith<IShopPack> {
public:
    static constexpr const char* Paid = "paid";
    static constexpr const char* Rewarded = "rewarded";

    struct ChestContentItem {
        Ref<Image> icon;
        Ref<Label> amount;

        DESCRIBE(ChestContentItem, (), icon, amount)
    };

    /// "paid" or "rewarded", at most once an opening.
    Event<const std::string&> OnPurchased;

    /// What a pack shows for gear yet to be drawn, which the data check holds to be no item's picture.
    const Sprite* GetGearSprite() const { return gearSprite; }

protected:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    void Show(const ChestPack& pack);
    void Show(const CoinPack& pack);
    void Show(const CurrencyPack& pack);
    void Show(const DailyOffer& offer);
    void Show(const LuckySpinPack& pack);
    void ShowCurrencyPack(const CurrencyPack& pack, std::string placement);
    /// Null for an unknown chest, which is then shown as nothing to buy.
    const Rewards::ChestData* ShowChest(std::string_view chestId);
    void SetPrice(const CurrencyData* currency, int price, bool isFree);
    /// `oneGear` is the picture of the one gear that the pack holds; a pack of gear yet to be drawn shows `gearSprite`.
    void SetContent(const PackContent& content, const Sprite* oneGear = nullptr);
    void SetRewardedAllowed(bool allowed);
    Task<> LoadIcon(Ref<Image> icon, std::string key);

    void Pay();
    void SendToShop(const CurrencyData& currency) const;
    Task<> WatchAd();
    bool IsSomeoneGranting();
    /// Closes the popup, saying so, when it shows a daily offer that has ended.
    bool RefusesEndedOffer();
    void Purchase(const char* purchaseType);

    Inject<ToastFeedback> _toastFeedback{this};
    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<const Combat::GearDatabase> _gearDatabase{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<IRoadUnlocks> _roadUnlocks{this};
    Inject<ShopService> _shopService{this};
    Inject<CurrencyPackSales> _sales{this};
    Inject<ChestPackOpening> _chestPackOpening{this};
    Inject<PackPayment> _payment{this};
    Inject<World::CurrencyUtility> _currencyUtility{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<UIFrame> _uiFrame{this};
    Inject<App::IShopSections> _shopSections{this, WhileBound};

    Ref<Label> chestNameText;
    Ref<Label> priceText;
    Ref<Node> chestGroup;
    Ref<Image> chestIcon;
    Ref<Node> packGroup;
    Ref<Image> packIcon;
    Ref<Node> gearGroup;
    Ref<Image> gearIcon;
    Ref<Kto::UI::PreloaderView> preloaderView;
    std::vector<ChestContentItem> chestContentItems;
    std::vector<Ref<Node>> separators;
    Ref<Button> paidButton;
    Ref<Button> rewardedButton;
    std::vector<Ref<Button>> closeButtons;
    /// Gear yet to be drawn, such as a chest's: a picture of no item, which would say that item.
    const Sprite* gearSprite = nullptr;

    std::string _analyticsPlacement;
    /// Null when this opening has nothing that can be bought.
    const CurrencyData* _priceCurrency = nullptr;
    int _price = 0;
    /// Renewed at each opening, so that a late picture of the pack before never lands on this one.
    CancellationSource _opening;
    bool _isWatchingAd = false;

    DESCRIBE(ShopInfoScreen, (UIScreen), chestNameText, priceText, chestGroup, chestIcon, packGroup, packIcon,
             gearGroup, gearIcon, preloaderView, chestContentItems, separators, paidButton, rewardedButton,
             closeButtons, gearSprite)
};

} // namespace Shop::UI
