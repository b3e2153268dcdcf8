#pragma once

#include "app/prefs/ISavableDataFactory.h"
#include "app/ui_framework/helpers/PreloaderView.h"
#include "engine/ui/Ui.h"
#include "shop/screens/cards/ShopUIElement.h"

// clang-format off
namespace App { class ShopConfigs; class ToastFeedback; }
namespace Shop::UI { class BadgeView; }
// clang-format on

namespace Shop::UI {

/// A gem pack of the store, "screens/shop/cards/GemPackCard": its picture, name and gems, the bonus of a first
/// purchase while it has not been had, its badge and its price.
class ShopGemPackUIElement : public ShopUIElement {
public:
    /// Short enough for a bonus tag: 999, then 1K, 1.5K, 12.3K, then 2M.
    static std::string ParseAmount(int amount);

private:
    void OnDestroy() override;

    void SetUp() override;
    Task<> SetIconSprite();
    void SetNameText(const Product& product);
    void SetBonusText(bool bonus, int amount);
    void SetGemAmountText(int amount);
    std::string GetBonusKey() const;

    Inject<VornGames::Savable::ISavableDataFactory> _savableDataFactory{this};
    Inject<App::ShopConfigs> _shopConfigs{this};
    Inject<App::ToastFeedback> _toastFeedback{this};

    Ref<Image> gemIcon;
    Ref<Label> nameText;
    Ref<Label> bonusText;
    Ref<Label> gemAmountText;
    Ref<Node> bonusGroup;
    Ref<Button> priceButton;
    Ref<BadgeView> badgeView;
    Ref<Kto::UI::PreloaderView> preloaderView;

    int _gemAmount = 0;
    /// Set once the first purchase has had its bonus, elsewhere.
    std::optional<VornGames::Savable::ISavableData<bool>> _isBonusClaimed;
    std::optional<CancellationSource> _cts;

    DESCRIBE(ShopGemPackUIElement, (ShopUIElement), gemIcon, nameText, bonusText, gemAmountText, bonusGroup,
             priceButton, badgeView, preloaderView)
};

} // namespace Shop::UI
