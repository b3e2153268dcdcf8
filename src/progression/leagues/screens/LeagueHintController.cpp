/*
 * Plays the locked sound and, after a short delay, shakes the node's rotation, on a press or on a
 * direct call to Play.
 */
#include "progression/leagues/screens/LeagueHintController.h"

#include "engine/tween/Tweens.h"

namespace Main {

void LeagueHintController::Awake() {
    _button = GetNode().GetComponent<Button>();
    if (_button)
        _button->OnClick.Subscribe(this, &LeagueHintController::Play);
}

void LeagueHintController::Play() {
    constexpr float Delay = 0.5f;
    constexpr float Seconds = 0.75f;
    constexpr float Strength = 35;
    if (lockedSfx)
        lockedSfx->Play();
    // Ends a shake still in progress, so that quick taps do not stack one tilt on another.
    Tweens::Complete(&GetNode());
    Tweens::ShakeRotation(&GetNode(), Vec3{0, 0, Strength}, Seconds, {.vibrato = 7, .randomness = 90, .fadeOut = true})
        .SetDelay(Delay);
}

} // namespace Main
