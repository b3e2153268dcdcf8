#pragma once

#include "app/ui_framework/helpers/PreloaderView.h"
#include "engine/ui/Ui.h"
#include "shop/packs/DailyOfferClaims.h"
#include "shop/screens/cards/ShopPackUI.h"

// clang-format off
namespace App { class CurrencyFlowService; class ToastFeedback; }
namespace Core { class CurrencySave; }
namespace Content { class AddressableProviderBase; }
namespace Kto::UiFramework { class UIFrame; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
namespace App { class IGearReveal; }
// clang-format on

namespace Shop::UI {

/// How the card looks: while it is there for nothing (free or for an ad), for a price, and sold out.
struct OfferPackLook {
    Gradient background;
    Color header;
    Color bottom;
    Color text;
    /// 1 draws the reward in grey.
    float greyscale = 0;

    DESCRIBE(OfferPackLook, (), background, header, bottom, text, greyscale)
};

/// The card of one daily offer: its reward and amount, its title and how to get it, for nothing once, for ads up to a
/// limit in each cooldown, or for soft currency through a confirmation popup. Everything is granted before anything is
/// revealed, and what is claimed is stored under the offer's id (see `DailyOfferClaims`).
class OfferPackUI : public ShopPackUI {
public:
    /// The ad placement of its rewarded claims: "shop_offer_pack_" + the reward's id.
    std::string Placement() const { return "shop_offer_pack_" + _offer.Id; }

    void Init(const IShopPack& pack, Ref<Node> loadingScreen, Ref<ShopMenuScreen> shopMenuScreen) override;
    /// Also what the confirmation popups report to.
    void OnPurchased(const std::string& purchaseType);
    /// The card's tap: claims, watches an ad for, or buys the offer, or says why not. Whoever leads the player to the
    /// offer runs it too, so that the offer is paid and granted in one place.
    void TryPurchase();

    void OnEnable() override;
    void OnDestroy() override;

private:
    bool IsSoldOut() const { return _claims->IsSoldOut(_offer); }
    bool IsForNothing() const { return _offer.IsFree || _offer.IsRewarded; }
    const OfferPackLook& GetLook() const;

    void SetVisuals();
    void SetAmountText();
    void SetButtonVisuals();
    void SetRewardImage();
    void SetBackgroundImages();
    Ref<Image> GetRewardImage() const;
    Task<> LoadRewardIcon(Ref<Image> image, std::string key, bool fromContent);

    void ClaimFree();
    Task<> ClaimRewarded();
    void Purchase();
    void Reveal(DailyOfferClaims::Grant grant);
    Task<> RevealAll(DailyOfferClaims::Grant grant);
    Task<> RevealGear(CancellationToken token);
    Task<> PlayCurrencyFlow(const CurrencyData* currency, int amount);
    Task<> SetRewardedTimer();
    Task<> PlayFloatingText(std::string message);

    Inject<DailyOfferClaims> _claims{this};
    Inject<ShopService> _shopService{this};
    Inject<UIFrame> _uiFrame{this};
    Inject<ToastFeedback> _toastFeedback{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<const Combat::GearDatabase> _gearDatabase{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<Content::AddressableProviderBase> _addressableProviderBase{this};
    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<App::IGearReveal> _gearReveal{this, WhileBound};
    /// The menu's, where the currencies that a card gives fly.
    Inject<App::CurrencyFlowService> _flows{this, WhileBound};
    Inject<Core::CurrencySave> _currencySave{this, WhileBound};

    Ref<Node> freeBadge;
    Ref<Label> labelText;
    Ref<Label> amountText;
    Ref<Label> priceText;
    Ref<Image> priceIcon;
    Ref<Button> purchaseButton;
    Ref<Box> background;
    Ref<Box> header;
    Ref<Box> bottom;
    Ref<Node> shardFragmentGroup;
    Ref<Image> costumeFramgenBackImage;
    Ref<Image> costumeFramgentFrontImage;
    Ref<Image> costumeFragmentImage;
    Ref<Image> costumeImage;
    Ref<Image> gearImage;
    Ref<Image> chestImage;
    Ref<Image> currencyImage;
    OfferPackLook freeLook;
    OfferPackLook paidLook;
    OfferPackLook soldLook;
    Ref<Label> floatingText;
    Ref<Node> soldOutBadge;
    Ref<Kto::UI::PreloaderView> preloaderView;

    DailyOffer _offer;
    Ref<ShopMenuScreen> _shopMenuScreen;
    /// Ends the card's waits, loads, reveals and re-arm when it goes.
    CancellationSource _cts;
    CancellationSource _floating;
    CancellationSource _rearm;
    bool _isWatchingAd = false;
    /// Where the floating message starts, as authored.
    std::optional<Vec2> _floatOrigin;

    DESCRIBE(OfferPackUI, (ShopPackUI), freeBadge, labelText, amountText, priceText, priceIcon, purchaseButton,
             background, header, bottom, shardFragmentGroup, costumeFramgenBackImage, costumeFramgentFrontImage,
             costumeFragmentImage, costumeImage, gearImage, chestImage, currencyImage, freeLook, paidLook, soldLook,
             floatingText, soldOutBadge, preloaderView)
};

} // namespace Shop::UI
