#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"
#include "rewards/kinds/ItemRewards.h"

// clang-format off
namespace App { class ToastFeedback; }
namespace Core { class CurrencySave; }
namespace App { class IRoadUnlocks; class IShopSections; struct FeatureDatabase; }
namespace World { class CurrencyUtility; }
// clang-format on

namespace ChestQueue {

class ChestQueueSave;
class ChestQueueUtility;
class ChestUnlockShortcuts;

/// What the landing screen opens the popup with.
struct ChestQueueInfoPayload {
    Rewards::ChestRewardData ChestRewardData{nullptr};
    /// Kept up to date while it is open.
    UtcTime ReadyTime;
    int ChestIndex = 0;
};

/// The popup of a chest that is unlocking: what it may hold, the time left, and the two ways to shorten the wait,
/// gems for the time left or rewarded ads. It closes itself once the chest is ready, or server time is lost.
class ChestQueueInfoScreen : public UIScreenWith<ChestQueueInfoPayload> {
public:
    struct ChestContentItem {
        Ref<Image> icon;
        Ref<Label> amount;

        DESCRIBE(ChestContentItem, (), icon, amount)
    };

    /// What a chest shows for gear yet to be drawn, which the data check holds to be no item's picture.
    const Sprite* GetGearIcon() const { return _gearIcon; }

    /// The screen's clips call this when the ad count may change again.
    void EnableAdCountRefresh() { _adCountRefreshEnabled = true; }

    /// Below zero is "0m 0s"; exactly one hour is "60m 0s".
    static std::string FormatRemaining(std::chrono::milliseconds remaining);

    void Update() override;

protected:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    void FillContent();
    void RefreshAdCount();
    void ReadReadyTime();
    std::chrono::milliseconds GetRemaining() const;
    void SetButtonsInteractable(bool interactable) const;
    Task<> WatchAd();
    void FinishNow();
    void OpenGemShop();

    Inject<Core::CurrencySave> _currencySave{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    Inject<const App::FeatureDatabase> _featureDatabase{this};
    Inject<ChestQueueSave> _chestQueueSave{this};
    Inject<ToastFeedback> _toastFeedback{this};
    Inject<ChestQueueUtility> _chestQueueUtility{this};
    Inject<ChestUnlockShortcuts> _shortcuts{this};
    Inject<World::CurrencyUtility> _currencyUtility{this};
    Inject<App::IShopSections> _shopSections{this, WhileBound};

    Ref<Label> _timerText;
    Ref<Label> _chestNameText;
    Ref<Label> _priceText;
    Ref<Label> _rewardedText;
    Ref<Label> _adHeaderText;
    Ref<Image> _chestIcon;
    std::vector<ChestContentItem> _chestContentItems;
    std::vector<Ref<Node>> _separators;
    Ref<Button> _rewardedButton;
    Ref<Button> _paidButton;
    std::vector<Ref<Button>> _closeButtons;
    /// Gear yet to be drawn: a picture of no item, which would say that item.
    const Sprite* _gearIcon = nullptr;
    Ref<Animator> _screenAnimator;

    const Sprite* _goldIcon = nullptr;
    const Sprite* _gemIcon = nullptr;
    std::string _adCountLabel;
    bool _adCountRefreshEnabled = false;
    bool _isWatchingAd = false;

    DESCRIBE(ChestQueueInfoScreen, (UIScreen), _timerText, _chestNameText, _priceText, _rewardedText, _adHeaderText,
             _chestIcon, _chestContentItems, _separators, _rewardedButton, _paidButton, _closeButtons, _gearIcon,
             _screenAnimator)
};

} // namespace ChestQueue
