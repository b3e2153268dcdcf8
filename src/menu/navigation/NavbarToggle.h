#pragma once

#include "app/Prelude.h"
#include "core/audio/AudioData.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Toggle.h"

namespace App {
class ToastFeedback;
}

namespace Engine {
class Animator;
}

namespace Main {

/// One tab of the navigation bar. A tab whose feature is still locked neither switches nor calls its handler; a tap
/// on its lock tells the player when it opens.
class NavbarToggle : public Component, public IInjectionReady {
public:
    void OnReady() override;
    void OnEnable() override;

    /// Ignored while the tab is locked.
    void Toggle(bool on);
    void SetStatus(bool active, std::string message);
    void SetNotificationEnabled(bool enabled);
    bool IsOn() const { return _toggle->IsOn(); }
    bool IsActive() const { return _isActive; }

    /// The tab's handler, called with its new state.
    template <class T, class Method>
    void AddListener(T* owner, Method method) {
        _toggleAction.Subscribe(owner, method);
    }

private:
    void ChangeState(bool on, bool withSound);
    void ShowLockMessage();
    Ref<Animator> GetAnimator();

    Ref<Engine::Toggle> _toggle;
    OptionalRef<Button> lockedButton;
    OptionalRef<Node> notificationRoot;
    const AudioData* audioOpen = nullptr;

    Inject<App::ToastFeedback> _toastFeedback{this};

    Ref<Animator> _animator;
    bool _isActive = true;
    std::string _message;
    Event<bool> _toggleAction;
    bool _isReady = false;

    DESCRIBE(NavbarToggle, (Component), _toggle, lockedButton, notificationRoot, audioOpen)
};

} // namespace Main
