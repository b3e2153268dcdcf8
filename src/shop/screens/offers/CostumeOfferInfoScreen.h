#pragma once

#include "app/ui_framework/helpers/PreloaderView.h"
#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "rewards/customization/CosmeticData.h"
#include "shop/catalogue/ShopService.h"

// clang-format off
namespace App { class ToastFeedback; }
namespace Content { class AddressableProviderBase; }
namespace Core { class CurrencySave; }
namespace Kto::UiFramework { class UIFrame; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
namespace App { class IShopSections; }
// clang-format on

namespace CustomizationSystem::UI {

/// Confirms the purchase of a daily offer of a costume: its icon, name and rarity, the price or FREE, and an ad where
/// the offer allows one. It takes the price and raises `OnPurchased`; the card that opened it grants the costume. Too
/// low a balance sends the player to that currency's section of the shop instead. Every subscriber is dropped when it
/// closes, so a purchase reaches only the card of this showing.
class CostumeOfferInfoScreen : public UIScreenWith<Shop::ShopService::DailyOffer> {
public:
    static constexpr const char* Paid = "paid";
    static constexpr const char* Rewarded = "rewarded";

    /// "paid" or "rewarded", at most once an opening.
    Event<const std::string&> OnPurchased;

protected:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnDestroy() override;
    /// What the fragment popup adds.
    virtual void ShowAmount() {}

private:
    Task<> SetIconAsync(std::string key);
    void SetPriceText();
    void OnPurchaseButtonClick();
    Task<> OnRewardedButtonClick();
    void SendToShop(const CurrencyData& currency) const;
    /// Closes the popup, saying so, when its offer has ended.
    bool RefusesEndedOffer();
    Task<> RefreshContentRect();

    Ref<Image> rarityImage;
    Ref<Image> characterImage;
    Ref<Label> characterNameText;
    Ref<Label> rarityText;
    Ref<RectTransform> rarityGroup;
    Ref<Label> purchaseButtonText;
    std::vector<Ref<Button>> closeButtons;
    Ref<Button> purchaseButton;
    Ref<Button> rewardedButton;
    Ref<Kto::UI::PreloaderView> preloaderView;
    OrderedMap<CosmeticRarity, const Sprite*> rarityIcons;

    Inject<const CustomizationDatabase> _customizationDatabase{this};
    Inject<Core::CurrencySave> _currencySave{this};
    Inject<UIFrame> _uiFrame{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<ToastFeedback> _toastFeedback{this};
    Inject<Content::AddressableProviderBase> _addressableProviderBase{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _vornFrameworkGateway{this};
    Inject<App::IShopSections> _shopSections{this, WhileBound};

    /// Lives with the popup: an icon of an earlier opening may still arrive while it is closed.
    CancellationSource _cts;
    /// Renewed with each opening, so an ad of an earlier one grants nothing.
    CancellationSource _opening;
    bool _isWatchingAd = false;

    DESCRIBE(CostumeOfferInfoScreen, (UIScreen), rarityImage, characterImage, characterNameText, rarityText,
             rarityGroup, purchaseButtonText, closeButtons, purchaseButton, rewardedButton, preloaderView, rarityIcons)
};

/// The same for an amount of a costume's fragments, which it shows as "x5".
class CostumeFragmentOfferInfoScreen : public CostumeOfferInfoScreen {
protected:
    void ShowAmount() override;

private:
    Ref<Label> amountText;

    DESCRIBE(CostumeFragmentOfferInfoScreen, (CostumeOfferInfoScreen), amountText)
};

} // namespace CustomizationSystem::UI
