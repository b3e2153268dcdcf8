#pragma once

#include "combat/stats/StatProvider.h"
#include "engine/ui/Ui.h"

namespace Kto::ActionGame {

/// A health bar, with a strip behind its fill that lingers on what was just lost.
class HpBar final : public Component {
public:
    /// The provider has to be there for as long as `Refresh` is called.
    void Initialize(Combat::StatProvider& statProvider);
    void Refresh(bool playCatchUp);

    void OnDisable() override;

private:
    void CatchUp(bool isAnimated);
    Routine HideLater();

    Ref<ProgressBar> _slider;
    OptionalRef<Label> _healthText;
    const Combat::StatData* _hpStat = nullptr;
    const Combat::StatData* _maxHpStat = nullptr;
    /// Hidden but for `delayBeforeHide` seconds after each change.
    bool _showOnHit = false;
    float _delayBeforeHide = 1;
    OptionalRef<RectTransform> _fillCatchUp;
    float _catchUpDelay = 0;
    float _catchUpDuration = 0;
    Ease _catchUpEase = Ease::OutQuad;

    const Combat::StatProvider* _statProvider = nullptr;
    Tween _catchUpTween;

    DESCRIBE(HpBar, (Component), _slider, _healthText, _hpStat, _maxHpStat, _showOnHit, _delayBeforeHide, _fillCatchUp,
             _catchUpDelay, _catchUpDuration, _catchUpEase)
};

} // namespace Kto::ActionGame
