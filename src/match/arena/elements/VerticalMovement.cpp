/*
 * Keeps a wall either up or down through GoDown and GoUp, which the timed loop and the
 * WallBlocker's events both call. They share _isUp, so whichever comes first wins and a repeat
 * does nothing.
 */
#include "match/arena/elements/VerticalMovement.h"

#include "engine/tween/Tweens.h"
#include "match/arena/elements/WallBlocker.h"

namespace Game {

void VerticalMovement::Awake() {
    if (!_moveTarget)
        _moveTarget = Ref{&GetNode()};
    // Runs before _wallBlocker is found, so Flash returns early and a wall that starts down does
    // not flash.
    if (_startDown)
        GoDown();

    _wallBlocker = GetNode().GetComponent<WallBlocker>();
    if (!_wallBlocker)
        return;
    _wallBlocker->OnRespawned.Subscribe(this, _startDown ? &VerticalMovement::GoDown : &VerticalMovement::GoUp);
    if (_goDownAfterDamage)
        _wallBlocker->OnDamaged.Subscribe(this, &VerticalMovement::GoDown);
    // Read once here, so that a flash in progress is never taken for the resting colour.
    if (_wallBlocker->WallRenderer)
        _startEmissionColor = _wallBlocker->WallRenderer->emission;
}

void VerticalMovement::OnEnable() {
    if (_autoLoop)
        StartRoutine(Loop());
}

Routine VerticalMovement::Loop() {
    co_await Wait::Seconds(Random::Shared().Range(_startDelay));
    while (true) {
        _isUp ? GoDown() : GoUp();
        co_await Wait::Seconds(Random::Shared().Range(_delayAfterEachLoop));
    }
}

void VerticalMovement::GoDown() {
    // Changes as the move begins, so _isUp tells where the wall is heading, not where it has got
    // to.
    if (!std::exchange(_isUp, false))
        return;
    Tweens::Kill(_moveTarget);
    Tweens::MoveY(_moveTarget, _minHeight, 1).SetEase(Ease::OutBack);
    OnGoDown.Raise();
    Flash();
}

void VerticalMovement::GoUp() {
    if (std::exchange(_isUp, true))
        return;
    Tweens::Kill(_moveTarget);
    Tweens::MoveY(_moveTarget, _maxHeight, 0.5f).SetEase(Ease::OutBounce);
    OnGoUp.Raise();
}

void VerticalMovement::Flash() const {
    if (!_wallBlocker || !_wallBlocker->WallRenderer)
        return;
    const Ref<ModelRenderer> renderer = _wallBlocker->WallRenderer;
    // Ends an earlier flash before the colour is set to white.
    Tweens::Complete(renderer);
    renderer->emission = Color::White;
    Tweens::To(renderer, renderer->emission, _startEmissionColor, 0.35f).SetEase(Ease::OutExpo);
}

} // namespace Game
