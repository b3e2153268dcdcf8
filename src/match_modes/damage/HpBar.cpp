/*
 * Keeps a bar, an optional text and an optional trailing strip in step with one health stat.
 * Initialize must come first, since Refresh reads the provider it stores; after that, changes of
 * the health stat drive everything.
 */
#include "match_modes/damage/HpBar.h"

namespace Kto::ActionGame {

void HpBar::Initialize(Combat::StatProvider& statProvider) {
    _statProvider = &statProvider;
    statProvider.OnStatChanged.Subscribe(this, [this](const Combat::StatData* stat) {
        if (stat == _hpStat)
            Refresh(true);
    });
    Refresh(false);
    // Refresh has just switched the node on, so hiding has to come after it.
    if (_showOnHit)
        GetNode().SetActive(false);
}

void HpBar::Refresh(bool playCatchUp) {
    const float hp = std::max(_statProvider->GetStatValue(_hpStat), 0.0f);
    _slider->SetValue(Math::InverseLerp(0, _statProvider->GetStatValue(_maxHpStat), hp));
    // Rounded up, so that nobody who is still standing reads 0.
    if (_healthText)
        _healthText->SetText(std::to_string(static_cast<int>(std::ceil(hp))));

    if (_showOnHit) {
        GetNode().SetActive(true);
        // Drops the earlier countdown, so that the delay runs afresh from the latest change.
        StopAllRoutines();
        StartRoutine(HideLater());
    }
    CatchUp(playCatchUp);
}

// Snaps the strip to the fill, so that the bar does not come back with a half-finished slide.
void HpBar::OnDisable() {
    CatchUp(false);
}

void HpBar::CatchUp(bool isAnimated) {
    if (!_fillCatchUp)
        return;
    _catchUpTween.Kill();
    const Vec2 end = _slider->GetFill()->GetAnchorMax();
    if (isAnimated) {
        _catchUpTween =
            Tweens::MoveAnchorMax(_fillCatchUp, end, _catchUpDuration).SetDelay(_catchUpDelay).SetEase(_catchUpEase);
    } else {
        _fillCatchUp->SetAnchorMax(end);
    }
}

Routine HpBar::HideLater() {
    co_await Wait::Seconds(_delayBeforeHide);
    GetNode().SetActive(false);
}

} // namespace Kto::ActionGame
