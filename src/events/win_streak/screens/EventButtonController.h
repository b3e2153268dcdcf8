#pragma once

#include "app/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"

namespace Events::WinStreakPath {
class WinStreakPathService;
class WinStreakPathSave;
class IWinStreakPathScreens;
} // namespace Events::WinStreakPath

namespace Events::WinStreakPath::UI {

/// The landing's button of one win-streak event: the streak so far, the time left, a dot while a quietly counted win
/// waits to be seen on the path, and a count-up when a win moves the streak. A tap opens the path.
class EventButtonController : public Component, public IInjectionReady {
public:
    static constexpr const char* IncreaseInState = "anim_winstreak_increase_in";
    static constexpr const char* IncreaseOutState = "anim_winstreak_increase_out";

    /// The landing's screens open the path for it.
    void Initialize(std::string eventId, Ref<IWinStreakPathScreens> screens);
    /// Counts up from the count before the latest win to the count after it; ends with the animation.
    Task<> PlayIncrease();

    void Awake() override;
    void OnReady() override;
    void OnDestroy() override;

private:
    Task<> Bind();
    void OnClicked();
    void UpdateTimer();
    void UpdateCount(const std::string& eventId);
    void UpdateNotification(const std::string& eventId);
    void Unsubscribe();

    Inject<WinStreakPathService> _service{this};
    Inject<WinStreakPathSave> _save{this};

    Ref<Button> button;
    Ref<Label> timerText;
    Ref<Label> winCountText;
    Ref<Label> previousWinCountText;
    Ref<Node> activeGroup;
    Ref<Node> idleGroup;
    Ref<Node> notification;
    Ref<Animator> animator;
    /// Seconds of game time between the count-up's two halves.
    float delayBeforeIncreaseAnimation = 1;

    std::string _eventId;
    Ref<IWinStreakPathScreens> _screens;
    bool _isReady = false;
    bool _isBound = false;

    DESCRIBE(EventButtonController, (Component), button, timerText, winCountText, previousWinCountText, activeGroup,
             idleGroup, notification, animator, delayBeforeIncreaseAnimation)
};

} // namespace Events::WinStreakPath::UI
