#pragma once

#include "app/Prelude.h"
#include "app/features/LandingEntrance.h"
#include "app/prefs/ISavableDataFactory.h"
#include "app/shell/sequencing/TaskQueue.h"
#include "engine/ui/Ui.h"

// clang-format off
namespace App { class IRoadUnlocks; struct FeatureDatabase; }
namespace Events { class RewardedMeterService; struct RewardedMeterRewardClaimedEvent; }
namespace Kto::UiFramework { class UIFrame; }
namespace VornGames::EventSystem { class IEventBus; }
namespace App { class ILandingFocus; }
// clang-format on

namespace Events::UI {

/// The landing's way to the meter while its event runs, with the time left and a badge while something waits there:
/// hidden until the meter has an event and the trophy road has opened it, gone when the event ends. The first time it
/// shows after the unlock, it flies in from the trophy road button over a dimmed landing.
class RewardedMeterButton : public Component, public IInjectionReady {
public:
    static constexpr const char* JUST_UNLOCKED_SAVE_KEY = "RewardedMeterScreen_JustUnlocked";
    static constexpr const char* ANIMATION_SAVE_KEY = "RewardedMeterScreen_AnimationPlayed";

    void Awake() override;
    void OnReady() override;
    void OnDestroy() override;

private:
    /// The entrance, once per player, queued behind what follows a match.
    Task<> FlyIn();
    Task<> Appear();
    Task<> CountDown();
    bool IsUnlocked() const;
    void OnClicked();
    void OnRewardClaimed(const RewardedMeterRewardClaimedEvent&);
    void OnRewardedAmountChanged(int) { UpdateBadge(); }
    void UpdateBadge();

    Inject<RewardedMeterService> _service{this};
    Inject<UIFrame> _uiFrame{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    Inject<const App::FeatureDatabase> _featureDatabase{this};
    Inject<ISavableDataFactory> _savableDataFactory{this};
    Inject<VornGames::EventSystem::IEventBus> _eventBus{this};
    Inject<App::TaskQueue> _postRoundEnd{this, WhileBound, App::PostRoundEndQueue};
    /// The landing, which lends the entrance its start.
    Inject<App::ILandingFocus> _landing{this, WhileBound};

    Ref<Button> button;
    Ref<Label> timerText;
    Ref<Node> badge;

    std::optional<ISavableData<bool>> _justUnlocked;
    std::optional<ISavableData<bool>> _animationPlayed;
    App::LandingEntrance _entrance;
    bool _isSetUp = false;
    /// What the preference holds, read once: the button is its only writer, and the badge asks every second.
    bool _isJustUnlocked = true;

    DESCRIBE(RewardedMeterButton, (Component), button, timerText, badge)
};

} // namespace Events::UI
