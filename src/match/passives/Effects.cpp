/*
 * Carries out what a passive does once triggered: charges the owner's ability, heals the owner or
 * holds stat modifiers on. Charging and healing happen once per successful roll, in OnTrigger. The
 * stat effect works in OnConditionCheck instead, switching on and off with the conditions, and
 * relies on OnClear to take its modifiers back. The descriptions are filled from the same data
 * that the observers use.
 */
#include "match/passives/Effects.h"

#include "match/Effects.h"
#include "match/agents/IAgentAbility.h"
#include "match/passives/Observers.h"

namespace Combat {

namespace {

// The returned effect matters only to a caller that must detach it later; the one-off effects drop
// it.
Ref<VfxController> Show(Game::AgentController& owner, const VfxTemplate& effect, const AudioData* sound) {
    Game::Effects::Play(sound);
    return Game::Effects::Attach(effect, owner.GetNode());
}

class AbilityChargeEffectObserver final : public ObserverOf<EffectObserver, AbilityChargeEffectData> {
public:
    using ObserverOf::ObserverOf;

private:
    void OnTrigger() override {
        _owner->GetNode().GetComponent<Game::IAgentAbility>()->Charge(_data.ChargePercentage);
        Show(*_owner, _data.ChargeVfx, _data.ChargeSfx);
    }
};

class HealEffectObserver final : public ObserverOf<EffectObserver, HealEffectData> {
public:
    using ObserverOf::ObserverOf;

private:
    void OnTrigger() override {
        // Health is all that tells the living from the dead, so this would bring back one whom the match has put out.
        if (!_owner->IsAlive())
            return;
        StatProvider& stats = _owner->StatProvider;
        const float maxHp = stats.GetStatValue(_agentSettings->MaxHpStat);
        // The percentage is a fraction of maximum health, not of what is left: at 180 of 200, a
        // value of 0.25 adds 50, and the clamp below cuts 230 to 200.
        const float hp = stats.GetStatValue(_statDatabase->Hp) + maxHp * _data.MaxHpPercentage;
        stats.SetStat(_statDatabase->Hp, std::clamp(hp, 0.0f, maxHp));
        Show(*_owner, _data.HealVfx, _data.HealSfx);
    }

    Inject<const Game::AgentSettingsData> _agentSettings{this};
    Inject<const StatDatabase> _statDatabase{this};
};

class StatEffectObserver final : public ObserverOf<EffectObserver, StatEffectData> {
public:
    using ObserverOf::ObserverOf;

private:
    void OnConditionCheck(bool valid) override {
        // Only a change gets past this line. Checks of true, true, false add the modifiers once
        // and remove them once; without it, the second true would add them again.
        if (std::exchange(_isOn, valid) == valid)
            return;
        for (const SharedStatModifier& modifier : _data.StatModifiers) {
            if (valid)
                _owner->StatProvider.AddStatModifier(modifier);
            else
                _owner->StatProvider.RemoveStatModifier(modifier);
        }
        if (valid)
            _vfx = Show(*_owner, _data.StatVfx, _data.StatSfx);
        else
            Game::Effects::Detach(_vfx);
    }

    // Goes through the same comparison, so clearing an effect that is already off removes nothing.
    void OnClear() override { OnConditionCheck(false); }

    bool _isOn = false;
    Ref<VfxController> _vfx;
};

} // namespace

Owned<EffectObserver> AbilityChargeEffectData::GetObserver() const {
    return Make<AbilityChargeEffectObserver>(this);
}

std::string AbilityChargeEffectData::OnDescription(std::string text) const {
    return ReplaceToken(std::move(text), "[ABILITY CHARGE]", FormatPercent(ChargePercentage));
}

Owned<EffectObserver> HealEffectData::GetObserver() const {
    return Make<HealEffectObserver>(this);
}

std::string HealEffectData::OnDescription(std::string text) const {
    return ReplaceToken(std::move(text), "[HEAL]", FormatPercent(MaxHpPercentage));
}

Owned<EffectObserver> StatEffectData::GetObserver() const {
    return Make<StatEffectObserver>(this);
}

std::string StatEffectData::OnDescription(std::string text) const {
    // The number in the token is the modifier's position, so reordering the list changes which
    // value [STAT_0] shows.
    for (std::size_t i = 0; i < StatModifiers.size(); ++i)
        text = ReplaceToken(std::move(text), fmt::format("[STAT_{}]", i), FormatPercent(StatModifiers[i]->Value));
    return text;
}

} // namespace Combat
