/*
 * Turns pointer events into clicks and into a squash between 0 and 1. The finger that goes down
 * first holds the button until it lifts, and others are ignored meanwhile. Nothing runs per frame:
 * a press or release stores the time and the squash at that moment, and painting works out the
 * rest.
 */
#include "engine/ui/controls/Button.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/controls/Caption.h"

namespace Engine {
namespace {

constexpr float PressSeconds = 0.06f;
constexpr float ReleaseSeconds = 0.28f;
constexpr float ReleaseOvershoot = 4;
constexpr Color PressedTint{0.9f, 0.9f, 0.93f, 1};

} // namespace

void Button::Click() {
    if (!IsInteractable())
        return;
    if (!silent)
        Audio::Get().PlayOneShot(sound ? *sound : Assets::Get<Sound>("ui/click"));
    OnClicked();
    OnClick.Raise();
}

void Button::SetText(std::string_view text) {
    GetNode().GetComponent<Caption>()->SetText(text);
}

void Button::SetIcon(const Sprite* icon) {
    GetNode().GetComponent<Caption>()->SetIcon(icon);
}

float Button::GetSquash() const {
    const auto elapsed = static_cast<float>(Time::GetUnscaledTime() - _changeTime);
    if (_isPressed)
        return Math::Lerp(_squashAtChange, 1.0f, elapsed / PressSeconds);
    // OutBack runs past 1 before it settles, so the squash dips below 0 and the button swells
    // briefly.
    return _squashAtChange * (1 - Evaluate(Ease::OutBack, elapsed / ReleaseSeconds, ReleaseOvershoot));
}

void Button::SetPressed(bool pressed) {
    // However brief the tap, it bounces back from all the way down.
    _squashAtChange = _isPressed ? 1 : GetSquash();
    // GetSquash reads the time and the pressed state, so both may change only after it has been
    // called.
    _changeTime = Time::GetUnscaledTime();
    _isPressed = pressed;
}

void Button::Affect(PaintState& state, const Rect& rect) const {
    Control::Affect(state, rect);
    if (pressedScale == 1)
        return;
    const float squash = GetSquash();
    // Unclamped to let the swelling through: with a pressed scale of 0.92, a squash of 1 gives
    // 0.92 and one of -0.1 gives 1.008.
    state.ScaleAbout(rect.GetCenter(), Math::LerpUnclamped(1.0f, pressedScale, squash));
    state.tint = state.tint * Math::Lerp(Color::White, PressedTint, squash);
}

void Button::OnPointerDown(const PointerEvent& event) {
    if (_finger || !IsInteractable())
        return;
    _finger = event.fingerId;
    SetPressed(true);
}

void Button::OnPointerUp(const PointerEvent& event) {
    // The lift has to arrive before the click, which uses this flag up. A lift by any other finger
    // clears it.
    _isClickDue = _finger == event.fingerId;
    if (!_isClickDue)
        return;
    _finger.reset();
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (std::exchange(_isClickDue, false))
        Click();
}

void Button::OnPointerEnter(const PointerEvent& event) {
    if (_finger == event.fingerId)
        SetPressed(true);
}

// The finger keeps its hold after sliding off, so that sliding back presses the button again.
void Button::OnPointerExit(const PointerEvent& event) {
    if (_finger == event.fingerId)
        SetPressed(false);
}

} // namespace Engine
