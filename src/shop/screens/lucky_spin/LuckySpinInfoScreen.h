#pragma once

#include "app/Prelude.h"
#include "app/configs/ShopPacks.h"
#include "app/events/IEventBus.h"
#include "app/prefs/ISavableDataFactory.h"
#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Slider.h"
#include "shop/lucky_spin/FreeSpinCycle.h"

// clang-format off
namespace App { class ToastFeedback; struct CurrencyDatabase; }
namespace Kto::UI { class PreLoadingService; }
namespace Kto::UiFramework { class UIFrame; }
namespace Shop { class PackPayment; class ShopService; }
namespace Shop::UI { class RewardView; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace LuckySpinSystem::UI {

class LuckySpinInfoItem;

/// A lucky spin pack before its wheel: the pack's themed frame, title and description, its featured prize, the drop
/// rate of each kind of prize, the countdown of its free-spin cycle, and the ways to pay: the cycle's free spin, a
/// rewarded ad once that is used (or for a pack sold for ads), or one to several spins for gems. A started batch is
/// kept in the preferences, announced, and its wheel opened; then this screen closes.
///
/// Everything that decides a tap is set as the screen opens, before its look has loaded. From the first tap that is
/// taken until the wheel is open, every other tap is ignored, so one batch is paid for once. While the spins of a
/// batch wait (its wheel was closed with spins left), the screen says so and its one button reopens that wheel: no
/// other batch starts over one that is not finished.
class LuckySpinInfoScreen : public UIScreenWith<LuckySpinPack> {
public:
    /// The pack is free, server time is known, it has cycles and this cycle's free spin is there.
    bool IsFreeAvailable() const;

protected:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    Task<> StartTimer(CancellationToken token);
    void ShowControls();
    /// The spins of an unfinished batch, of any pack; 0 when none waits.
    int GetWaitingSpins() const;
    void ReopenWaitingSpins();
    void ShowPrice(int spins);
    Task<> Load(CancellationToken token);
    Task<> SetVisuals(CancellationToken token);
    void PopulateDropRates();
    void ClearDropRates();

    void OnSliderValueChanged(float value);
    void OnPurchaseButtonClick();
    Task<> OnRewardedButtonClick();
    void OnCloseButtonClick();
    bool IsWheelOpenOrOpening() const;
    /// Until the wheel is open, or the ad that would start it has ended.
    void SetBusy(bool busy);
    Task<> GiveReward(int spins, int seed, std::string purchaseType);

    Inject<const VornGames::Savable::ISavableDataFactory> _savableDataFactory{this};
    Inject<Shop::ShopService> _shopService{this};
    Inject<App::ToastFeedback> _toastFeedback{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<Shop::PackPayment> _payment{this};
    Inject<Kto::UiFramework::UIFrame> _uiFrame{this};
    Inject<IEventBus> _eventBus{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<Kto::UI::PreLoadingService> _preLoadingService{this};

    Prefab<LuckySpinInfoItem> itemTemplate;
    std::vector<Ref<Image>> closeButtonImages;
    Ref<Image> header;
    Ref<Image> background;
    Ref<Image> dropHeader;
    Ref<Image> dropBackground;
    Ref<Image> sliderBox;
    Ref<Image> sliderBack;
    Ref<Image> sliderHandle;
    Ref<Label> headerText;
    Ref<Label> subTitleText;
    Ref<Label> dropHeaderText;
    Ref<Label> timerText;
    Ref<Label> purchaseButtonText;
    Ref<Label> selectAmountText;
    Ref<Node> scrollContent;
    std::vector<Ref<Button>> closeButtons;
    Ref<Button> purchaseButton;
    Ref<Button> rewardedButton;
    Ref<Node> selectAmountGroup;
    Ref<Label> waitingText;
    Ref<Label> amountText;
    Ref<Slider> slider;
    Ref<Shop::UI::RewardView> rewardView;

    std::vector<Ref<LuckySpinInfoItem>> _items;
    std::int64_t _currentCycle = 0;
    bool _hasCycles = false;
    CancellationSource _cts;
    /// That of the cycle under way, once it is known.
    std::optional<LuckySpinSystem::FreeSpinCycle> _freeSpin;
    /// From the first tap that is taken until the wheel is open.
    bool _isBusy = false;

    DESCRIBE(LuckySpinInfoScreen, (UIScreen), itemTemplate, closeButtonImages, header, background, dropHeader,
             dropBackground, sliderBox, sliderBack, sliderHandle, headerText, subTitleText, dropHeaderText, timerText,
             purchaseButtonText, selectAmountText, scrollContent, closeButtons, purchaseButton, rewardedButton,
             selectAmountGroup, waitingText, amountText, slider, rewardView)
};

} // namespace LuckySpinSystem::UI
