/*
 * Shows a shop bundle as a row of reward views with a label, price and badge, and takes it out of
 * the shop once it is no longer available. SetUp builds the card only if SetRewardVisual finds the
 * bundle available. After OnReady, each costume added repeats that check, and _isSubscribed keeps
 * the subscription single and tells Remove and OnDestroy whether to end it.
 */
#include "shop/screens/cards/ShopBundleUIElement.h"

#include "app/configs/RewardCurrency.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/feedback/ToastFeedback.h"
#include "rewards/customization/CustomizationService.h"
#include "shop/catalogue/ShopUtility.h"
#include "shop/screens/cards/StorePrice.h"
#include "shop/screens/widgets/BadgeView.h"
#include "shop/screens/widgets/RewardView.h"

namespace Shop::UI {
namespace {

/// Gems first, then gold, then the rest, each in the catalogue's order.
int GetListingRank(const Reward& reward) {
    // A reward that is no currency gets an empty id and so ranks last.
    const CurrencyData* currency = FindRewardCurrency(reward.rewardType, reward.id);
    const std::string_view id = currency ? std::string_view{currency->Uid} : std::string_view{};
    return id == CurrencyDatabase::GemId ? 0 : id == CurrencyDatabase::GoldId ? 1 : 2;
}

} // namespace

void ShopBundleUIElement::SetUp() {
    // False means that the card has just been removed, so the rest is not set up.
    if (!SetRewardVisual())
        return;
    SetLabelVisual();
    StorePrice::SetUp(*priceButton, _product, *_vornFrameworkGateway, _toastFeedback);
    badgeView->Init(_product.BadgeData);
}

bool ShopBundleUIElement::SetRewardVisual() {
    if (!_shopUtility->IsAvailableShopBundle(_product)) {
        Remove();
        return false;
    }
    // Views from an earlier set-up go first, or the rewards would be listed twice.
    for (const Ref<RewardView>& view : _createdRewardViews)
        if (view)
            view->GetNode().Destroy();
    _createdRewardViews.clear();

    std::vector<Reward> rewards = _product.rewards;
    // Sorts a copy, leaving the product's own order alone. Costume, gold, gems, gear becomes gems,
    // gold, costume, gear.
    std::ranges::stable_sort(rewards, {}, GetListingRank);
    for (const Reward& reward : rewards) {
        const Ref<RewardView> view = Ref {
            rewardViewTemplate
        } -> Instantiate(content)->GetComponent<RewardView>();
        view->Init(reward);
        _createdRewardViews.push_back(view);
    }
    return true;
}

void ShopBundleUIElement::SetLabelVisual() {
    labelText->SetText(_product.label);
}

void ShopBundleUIElement::OnReady() {
    if (std::exchange(_isSubscribed, true))
        return;
    _customizationService->OnCostumeAdded.Subscribe(this, &ShopBundleUIElement::OnCostumeAdded);
}

void ShopBundleUIElement::OnCostumeAdded(const std::string& /*costumeId*/) {
    if (!_shopUtility->IsAvailableShopBundle(_product))
        Remove();
}

void ShopBundleUIElement::Remove() {
    if (_isSubscribed && _customizationService)
        _customizationService->OnCostumeAdded.Unsubscribe(this);
    // Cleared so that OnDestroy does not unsubscribe again.
    _isSubscribed = false;
    ShopUIElement::Remove();
}

void ShopBundleUIElement::OnDestroy() {
    ShopUIElement::OnDestroy();
    if (_isSubscribed && _customizationService)
        _customizationService->OnCostumeAdded.Unsubscribe(this);
}

} // namespace Shop::UI
