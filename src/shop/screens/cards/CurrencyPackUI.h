#pragma once

#include "app/ui_framework/helpers/PreloaderView.h"
#include "engine/ui/Ui.h"
#include "shop/screens/cards/ShopPackUI.h"

// clang-format off
namespace App { class CurrencyFlowService; class ToastFeedback; }
namespace Core { class CurrencySave; }
namespace Kto::UiFramework { class UIFrame; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Shop {
class CurrencyPackSales;
}

namespace Shop::UI {

class BadgeView;

/// How a card looks while its free claim is there to take, and otherwise.
struct CurrencyPackLook {
    Gradient background;
    Color header;
    Color bottom;
    Color text;

    DESCRIBE(CurrencyPackLook, (), background, header, bottom, text)
};

/// A card of the shop that sells an amount of one currency: its label, picture, amount and gem price, and a badge. A
/// pack with a free claim is taken from the card for nothing; every other tap opens the pack's detail popup, where it
/// is bought with gems or, once its free claim is used, for an ad. The balance changes as soon as the pack is got, and
/// the currency then flies from the card to its bar.
///
/// The gold and the ticket cards are this one, and differ in the currency, the placements and the flight.
class CurrencyPackUI : public ShopPackUI, public IInjectionReady {
public:
    void Init(const IShopPack& pack, Ref<Node> loadingScreen, Ref<ShopMenuScreen> shopMenuScreen) override;
    void OnReady() override { _isReady = true; }

    void OnEnable() override;
    void OnDestroy() override;

protected:
    /// Nothing for a pack of another kind.
    virtual const CurrencyPack* ReadPack(const IShopPack& pack) const = 0;
    /// Null when the template names none.
    virtual const CurrencyData* FindCurrency() const = 0;
    /// Where a grant goes in analytics, by how the pack was got: "paid", "rewarded" or the free claim's type.
    virtual std::string GetPlacement(const CurrencyPack& pack, std::string_view purchaseType) const = 0;
    virtual const char* GetFreePurchaseType() const = 0;

    Inject<const CurrencyDatabase> _currencyDatabase{this};

private:
    Task<> SetUp(Ref<ShopMenuScreen> shopMenuScreen);
    std::optional<std::string> FindFault() const;
    /// Once the set-up has found it.
    const CurrencyData& GetCurrency() const { return *FindCurrency(); }
    Task<> LoadIcon();
    Task<> SetStatusFree();
    void SetPurchaseObjectStatuses(bool isFreeAvailable);
    void SetLook(bool isFreeAvailable);
    void TryPurchase();
    void PurchaseFree();
    void Purchase();
    void GiveReward(const std::string& purchaseType);
    Task<> PlayFlow();

    Inject<CurrencyPackSales> _sales{this};
    Inject<ShopService> _shopService{this};
    Inject<UIFrame> _uiFrame{this};
    Inject<ToastFeedback> _toastFeedback{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    /// The menu's, where the currencies that a card gives fly.
    Inject<App::CurrencyFlowService> _flows{this, WhileBound};
    Inject<Core::CurrencySave> _currencySave{this, WhileBound};

    Ref<Box> background;
    Ref<Box> header;
    Ref<Box> bottom;
    Ref<Image> icon;
    Ref<Label> packLabelText;
    Ref<Label> amountText;
    std::vector<Ref<Label>> priceAmountTexts;
    Ref<Node> freeObject;
    Ref<Node> paidObject;
    Ref<Node> rewardedObject;
    CurrencyPackLook freeLook;
    CurrencyPackLook paidLook;
    Ref<BadgeView> badgeView;
    Ref<Button> purchaseButton;
    Ref<Kto::UI::PreloaderView> preloaderView;

    CurrencyPack _pack;
    Ref<ShopMenuScreen> _shopMenuScreen;
    /// Ends the card's own waits when it goes.
    CancellationSource _cts;
    bool _isReady = false;

    DESCRIBE(CurrencyPackUI, (ShopPackUI), background, header, bottom, icon, packLabelText, amountText,
             priceAmountTexts, freeObject, paidObject, rewardedObject, freeLook, paidLook, badgeView, purchaseButton,
             preloaderView)
};

} // namespace Shop::UI
