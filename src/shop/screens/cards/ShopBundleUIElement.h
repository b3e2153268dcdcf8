#pragma once

#include "engine/ui/Ui.h"
#include "shop/screens/cards/ShopUIElement.h"

// clang-format off
namespace App { class ToastFeedback; }
namespace CustomizationSystem { class CustomizationService; }
namespace Shop { class ShopUtility; }
namespace Shop::UI { class BadgeView; class RewardView; }
// clang-format on

namespace Shop::UI {

/// A bundle of the store, "screens/shop/cards/BundleCard": its name, what it holds (gems first, then gold,
/// then the rest), its badge and its price, beside the picture that its template packs (a bundle needs no icon). It
/// removes itself once the player has a costume that it holds.
class ShopBundleUIElement : public ShopUIElement, public IInjectionReady {
public:
    void OnReady() override;

private:
    void OnDestroy() override;

    void SetUp() override;
    /// False when the card has removed itself.
    bool SetRewardVisual();
    void SetLabelVisual();
    void OnCostumeAdded(const std::string& costumeId);
    void Remove() override;

    Inject<ShopUtility> _shopUtility{this};
    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<App::ToastFeedback> _toastFeedback{this};

    Ref<Label> labelText;
    Ref<Button> priceButton;
    Ref<BadgeView> badgeView;
    /// A `RewardView` for each reward, in `content`.
    const Template* rewardViewTemplate = nullptr;
    Ref<Node> content;

    std::vector<Ref<RewardView>> _createdRewardViews;
    bool _isSubscribed = false;

    DESCRIBE(ShopBundleUIElement, (ShopUIElement), labelText, priceButton, badgeView, rewardViewTemplate, content)
};

} // namespace Shop::UI
