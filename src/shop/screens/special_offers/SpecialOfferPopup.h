#pragma once

#include "app/ui_framework/helpers/PreloaderView.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/RawImage.h"
#include "rewards/customization/CosmeticData.h"
#include "shop/catalogue/Product.h"
#include "shop/screens/widgets/RarityView.h"

// clang-format off
namespace App { class ToastFeedback; }
namespace Combat { struct GearDatabase; }
namespace Content { class AddressableProviderBase; }
namespace CustomizationSystem { struct CustomizationDatabase; }
namespace Main { class BackgroundControllerCostume; }
namespace Rewards { struct ChestDatabase; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Shop::UI {

/// One special offer in its popup, the root of the template that the offer's visual names: its label, the gold and
/// gems, one further reward with its picture and rarity, the offered costume posing in 3D, and its price before and
/// after the discount. It only presents the offer, and its close button ends it; a tap on its price says, as the shop's
/// store prices do, that nothing can be bought in this version.
class SpecialOfferPopup : public Component {
public:
    static constexpr const char* OfferPoseParameter = "OfferPose";

    /// Starts showing the product; `onClosed` runs once, when the player closes it.
    Task<> Init(Product product, std::function<void()> onClosed);

    /// The menu's costume stage, which this popup borrows; absent in a scene without it.

    void Awake() override;
    void OnDestroy() override;

private:
    Task<> SetRewardVisual();
    void SetPrices();
    void SetRewardSlot(const Reward& reward);
    Task<> SetCostumeIconAsync(const CustomizationSystem::CostumeData* costume);
    Task<> ShowCostumePose(const CustomizationSystem::CostumeData* costume);
    void OnCloseClicked();

    Ref<RarityView> rarityView;
    Ref<Node> goldObject;
    Ref<Node> gemObject;
    Ref<Node> rewardObject;
    Ref<Image> rewardImage;
    Ref<Label> goldAmountText;
    Ref<Label> gemAmountText;
    Ref<Label> rewardAmountText;
    /// The price before the discount, struck through; hidden when there is no true one to show.
    Ref<Label> fakePriceText;
    Ref<Node> fakePriceObject;
    /// The store's price now.
    Ref<Label> priceText;
    Ref<Button> priceButton;
    Ref<Label> labelText;
    Ref<Label> discountText;
    Ref<Node> discountObject;
    Ref<RawImage> charancterImage;
    Ref<Kto::UI::PreloaderView> preloaderView;
    Ref<Button> closeButton;

    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<const Combat::GearDatabase> _gearDatabase{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<Content::AddressableProviderBase> _addressableProviderBase{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _vornFrameworkGateway{this};
    Inject<App::ToastFeedback> _toastFeedback{this};
    /// The menu's costume stage, borrowed while a costume is shown.
    Inject<Main::BackgroundControllerCostume> _costumePreview{this, WhileBound, "Costumes"};

    Product _product;
    std::function<void()> _onClosed;
    CancellationSource _cts;

    DESCRIBE(SpecialOfferPopup, (Component), rarityView, goldObject, gemObject, rewardObject, rewardImage,
             goldAmountText, gemAmountText, rewardAmountText, fakePriceText, fakePriceObject, priceText, priceButton,
             labelText, discountText, discountObject, charancterImage, preloaderView, closeButton)
};

} // namespace Shop::UI
