/*
 * Polls the slider in each frame and paints the bar and its text in either the low colour or the
 * colours they had at first. Nothing is remembered between frames, so recovery undoes the change
 * by itself.
 */
#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"
#include "match/agents/AgentSettingsData.h"

namespace Game {

/// Recolours the player's bar while their health is low.
class LowHealthController final : public Component {
public:
    void Awake() override {
        // Taken before the first Update, which overwrites these same colours.
        _idleBarColor = _bar->color;
        _idleTextColor = _hpText->color;
    }

    void Update() override {
        // A value exactly at the limit counts as low.
        const bool isLow = _slider->GetValue() <= _agentSettingsData->LowHealth;
        _bar->color = isLow ? _lowHealthColor : _idleBarColor;
        _hpText->color = isLow ? _lowHealthColor : _idleTextColor;
    }

private:
    Inject<const AgentSettingsData> _agentSettingsData{this};

    Ref<ProgressBar> _slider;
    Ref<Graphic> _bar;
    Ref<Label> _hpText;
    Color _lowHealthColor;

    Color _idleBarColor;
    Color _idleTextColor;

    DESCRIBE(LowHealthController, (Component), _slider, _bar, _hpText, _lowHealthColor)
};

} // namespace Game
