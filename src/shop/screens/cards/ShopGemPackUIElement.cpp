/*
 * Fills a gem card from its product: finds the gems among the rewards, shows the bonus tag while
 * its saved flag is unset, and leaves the price button to `StorePrice`. `SetUp` creates the flag
 * and the cancellation source before the steps that read them. The icon loads as a task of its
 * own, which `OnDestroy` asks to cancel.
 */
#include "shop/screens/cards/ShopGemPackUIElement.h"

#include "app/configs/RewardCurrency.h"
#include "app/configs/ShopConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/feedback/ToastFeedback.h"
#include "shop/screens/cards/StorePrice.h"
#include "shop/screens/widgets/BadgeView.h"
#include "shop/screens/widgets/ProductIcon.h"

namespace Shop::UI {
namespace {

/// "1.5" and "12.3", but "2" rather than "2.0".
std::string Shorten(float amount) {
    // Rounding comes first so that the whole-number test sees the rounded value: 1.96 becomes 20
    // tenths and prints "2", not "2.0".
    const float tenths = std::round(amount * 10);
    return std::fmod(tenths, 10.0f) == 0 ? fmt::format("{:.0f}", tenths / 10) : fmt::format("{:.1f}", tenths / 10);
}

} // namespace

void ShopGemPackUIElement::SetUp() {
    _isBonusClaimed.emplace(_savableDataFactory->Create(GetBonusKey(), false));
    // Only the first gem reward counts; gems in a later reward are not added to it.
    const auto gems = std::ranges::find_if(_product.rewards, [](const Reward& reward) {
        const CurrencyData* currency = FindRewardCurrency(reward.rewardType, reward.id);
        return currency && currency->Uid == CurrencyDatabase::GemId;
    });
    // A product without gems shows 0 instead of reading past the end of the rewards.
    _gemAmount = gems == _product.rewards.end() ? 0 : gems->amount;
    _cts.emplace();
    SetIconSprite().Forget();
    SetNameText(_product);
    SetBonusText(_product.bonus, _gemAmount);
    SetGemAmountText(_gemAmount);
    StorePrice::SetUp(*priceButton, _product, *_vornFrameworkGateway, _toastFeedback);
    badgeView->Init(_product.BadgeData);
}

// With one flag for every pack, the bonus goes with whichever pack is bought first.
std::string ShopGemPackUIElement::GetBonusKey() const {
    // With the unique offer on, a product "gems_a" is saved under "gems_a_bonus_claimed".
    return _shopConfigs->GetData().uniqueFirstTimeOffer ? _product.productID + "_bonus_claimed" : "bonus_claimed";
}

Task<> ShopGemPackUIElement::SetIconSprite() {
    return ProductIcon::Load(_shopService.Get(), gemIcon, preloaderView, _product.iconKey, _cts->GetToken());
}

void ShopGemPackUIElement::SetNameText(const Product& product) {
    nameText->SetText(product.label);
}

void ShopGemPackUIElement::SetBonusText(bool bonus, int amount) {
    const bool show = bonus && !_isBonusClaimed->Get();
    bonusGroup->SetActive(show);
    if (show)
        bonusText->SetText("+" + ParseAmount(amount));
}

void ShopGemPackUIElement::SetGemAmountText(int amount) {
    gemAmountText->SetText(fmt::format("{}", amount));
}

std::string ShopGemPackUIElement::ParseAmount(int amount) {
    if (amount <= 999)
        return fmt::format("{}", amount);
    // For example, 12,345 is divided to 12.345, rounded to 123 tenths and shown as "12.3K".
    if (amount <= 999'999)
        return Shorten(static_cast<float>(amount) / 1000) + "K";
    return Shorten(static_cast<float>(amount) / 1'000'000) + "M";
}

void ShopGemPackUIElement::OnDestroy() {
    // The base class drops the card's subscription to the store's catalogue, so this call must
    // stay.
    ShopUIElement::OnDestroy();
    // Empty when `SetUp` never ran or threw before creating it.
    if (_cts)
        _cts->Cancel();
}

} // namespace Shop::UI
