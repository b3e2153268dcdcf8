#pragma once

#include "app/prefs/ISavableDataFactory.h"
#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "shop/lucky_spin/FreeSpinCycle.h"
#include "shop/screens/cards/ShopPackUI.h"

// clang-format off
namespace Kto::UI { class PreLoadingService; }
namespace Kto::UiFramework { class UIFrame; }
namespace LuckySpinSystem { struct LuckySpinVisual; }
// clang-format on

namespace Shop::UI {

class RewardView;

/// A lucky spin pack of the shop's lucky spin section: its title on its themed frame, its featured prize, the price of
/// a spin and the countdown to the end of its free-spin cycle. A tap opens the pack's screen, where spins are bought.
class LuckySpinShopPackUI : public ShopPackUI {
public:
    void Init(const IShopPack& pack, Ref<Node> loadingScreen, Ref<ShopMenuScreen> shopMenuScreen) override;

    void OnDestroy() override;

private:
    Task<> StartTimer(CancellationToken token);
    void CreateFreeSpinSaveData();
    bool IsFreeSpinAvailable() const;
    void SetPriceText();
    void SetButtonActions();
    void OnButtonClick();
    Task<> SetVisuals(CancellationToken token);
    void SetBackgroundImages(const LuckySpinSystem::LuckySpinVisual& visual);
    void SetTextMaterials(const LuckySpinSystem::LuckySpinVisual& visual);
    void OnScreenClosed(UIScreen& screen);

    Inject<const VornGames::Savable::ISavableDataFactory> _savableDataFactory{this};
    Inject<ShopService> _shopService{this};
    Inject<Kto::UiFramework::UIFrame> _uiFrame{this};
    Inject<Kto::UI::PreLoadingService> _preLoadingService{this};

    Ref<Image> header;
    Ref<Image> background;
    Ref<Image> bottom;
    Ref<Label> headerText;
    Ref<Label> priceText;
    Ref<Label> timerText;
    Ref<RewardView> rewardView;
    Ref<Button> button;

    CancellationSource _cts;
    LuckySpinPack _luckySpinPack;
    std::int64_t _currentCycle = 0;
    /// That of the cycle under way, once it is known.
    std::optional<LuckySpinSystem::FreeSpinCycle> _freeSpin;
    bool _initialized = false;

    DESCRIBE(LuckySpinShopPackUI, (ShopPackUI), header, background, bottom, headerText, priceText, timerText,
             rewardView, button)
};

} // namespace Shop::UI
