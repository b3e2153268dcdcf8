#pragma once

#include "app/Prelude.h"
#include "app/configs/ShopPacks.h"
#include "app/events/IEventBus.h"
#include "app/features/LandingEntrance.h"
#include "app/prefs/ISavableDataFactory.h"
#include "app/shell/sequencing/TaskQueue.h"
#include "engine/ui/Ui.h"
#include "shop/lucky_spin/FreeSpinCycle.h"
#include "shop/lucky_spin/LuckySpinEvents.h"

// clang-format off
namespace App { struct FeatureDatabase; class IRoadUnlocks; class TaskQueue; }
namespace Kto::UiFramework { class UIFrame; }
namespace Shop { class ShopService; }
namespace App { class ILandingFocus; }
// clang-format on

namespace LuckySpinSystem::UI {

/// The landing's way to the free lucky spin: once the shop is unlocked and a free pack exists, it counts down that
/// pack's cycle, wears a badge while its free spin waits, and opens the pack's screen. While the spins of a batch
/// wait for their wheel, it says how many in place of the countdown, wears the badge, and reopens that wheel. The first
/// time it shows after the unlock, it flies in from the trophy road button over a dimmed landing.
class LuckySpinButton : public Component, public IInjectionReady {
public:
    /// Spelled so since the first release: stored on players' devices.
    static constexpr const char* ANIMATION_SAVE_KEY = "LuckySoin_AnimationPlayed";

    void OnReady() override;

private:
    void Awake() override;
    void OnDestroy() override;

    Task<> SetUp(CancellationToken token);
    Task<> StartTimer(CancellationToken token);
    void BindFreeSpin();
    void OnButtonClick();
    void SetNotificationStatus();
    int GetWaitingSpins() const;
    void OnRewardClaimed(const Events::LuckySpinPurchasedEvent& event);
    Task<> Refresh();
    bool IsShopUnlocked() const;

    Inject<Kto::UiFramework::UIFrame> _uiFrame{this};
    Inject<IEventBus> _eventBus{this};
    Inject<const VornGames::Savable::ISavableDataFactory> _savableDataFactory{this};
    Inject<const App::FeatureDatabase> _featureDatabase{this};
    Inject<App::IRoadUnlocks> _unlockInfo{this};
    Inject<Shop::ShopService> _shopService{this};
    Inject<App::TaskQueue> _postRoundEnd{this, WhileBound, App::PostRoundEndQueue};
    /// The landing, which lends the entrance its start.
    Inject<App::ILandingFocus> _landing{this, WhileBound};

    Ref<Button> button;
    Ref<Label> timerText;
    Ref<Node> notificationObject;

    CancellationSource _cts;
    bool _injected = false;
    App::LandingEntrance _entrance;
    VornGames::Savable::ISavableData<bool> _isAnimationPlayed;
    /// That of the cycle under way, once it is known.
    std::optional<LuckySpinSystem::FreeSpinCycle> _freeSpin;
    LuckySpinPack _freePack;
    std::int64_t _currentCycle = 0;
    bool _isSetUp = false;

    DESCRIBE(LuckySpinButton, (Component), button, timerText, notificationObject)
};

} // namespace LuckySpinSystem::UI
