/*
 * Wraps an engine toggle and passes its changes on to the bar's handler, along with animation and
 * sound. Both user input and Toggle go through the toggle's value event into ChangeState, which
 * stops there while the tab is locked.
 */
#include "menu/navigation/NavbarToggle.h"

#include "app/feedback/ToastFeedback.h"
#include "engine/animation/Animator.h"

namespace Main {

void NavbarToggle::OnReady() {
    ChangeState(_toggle->IsOn(), false);
    _toggle->OnValueChanged.Subscribe(this, [this](bool on) { ChangeState(on, true); });
    SetNotificationEnabled(false);
    _isReady = true;
    if (lockedButton)
        lockedButton->OnClick.Subscribe(this, &NavbarToggle::ShowLockMessage);
}

// Before OnReady has run this does nothing, as OnReady raises the first state itself. Neither
// plays the sound, which is kept for real changes of the toggle.
void NavbarToggle::OnEnable() {
    // The bar was closed and opened again: the tab that is on brings its screen back.
    if (_isReady)
        ChangeState(_toggle->IsOn(), false);
}

void NavbarToggle::Toggle(bool on) {
    if (_isActive)
        _toggle->SetOn(on);
}

// Changes neither the toggle's value nor the screen.
void NavbarToggle::SetStatus(bool active, std::string message) {
    _message = std::move(message);
    _isActive = active;
    _toggle->interactable = active;
}

void NavbarToggle::SetNotificationEnabled(bool enabled) {
    if (notificationRoot)
        notificationRoot->SetActive(enabled);
}

void NavbarToggle::ChangeState(bool on, bool withSound) {
    if (!_isActive)
        return;
    if (const Ref<Animator> animator = GetAnimator()) {
        animator->SetBool("IsOn", on);
        animator->SetTrigger("Normal");
    }
    _toggleAction.Raise(on);
    if (on && withSound && audioOpen)
        audioOpen->Play();
}

void NavbarToggle::ShowLockMessage() {
    if (!_isActive && !_message.empty())
        _toastFeedback->Show(_message);
}

Ref<Animator> NavbarToggle::GetAnimator() {
    if (!_animator)
        _animator = GetNode().GetComponent<Animator>();
    return _animator;
}

} // namespace Main
