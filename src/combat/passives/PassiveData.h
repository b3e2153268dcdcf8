#pragma once

// A passive is a perk that is always on: when its trigger fires, and all its conditions hold, then with some chance its
// effect happens. The data is shared by everybody who carries the passive.

#include "engine/Prelude.h"
#include "engine/render/sprites/Sprite.h"

namespace Combat {

class ConditionObserver;
class EffectObserver;
class TriggerObserver;

class TriggerData {
public:
    virtual ~TriggerData() = default;

    virtual Owned<TriggerObserver> GetObserver() const = 0;
};

class ConditionData {
public:
    virtual ~ConditionData() = default;

    virtual Owned<ConditionObserver> GetObserver() const = 0;
    /// Replaces its own tokens in the text.
    virtual std::string GetDescription(std::string text) const = 0;
};

class EffectData {
public:
    /// Without one the effect never happens.
    std::shared_ptr<const TriggerData> Trigger;
    std::vector<std::shared_ptr<const ConditionData>> Conditions;
    float Chance = 1;

    virtual ~EffectData() = default;

    virtual Owned<EffectObserver> GetObserver() const = 0;
    /// Replaces the tokens of its conditions, "[CHANCE]", and its own.
    std::string GetDescription(std::string text) const;

protected:
    virtual std::string OnDescription(std::string text) const = 0;

private:
    DESCRIBE(EffectData, (), Trigger, Conditions, Chance)
};

class PassiveData : public Asset {
public:
    std::string Id;
    std::string Title;
    const Sprite* Icon = nullptr;
    /// With tokens such as "[CHANCE]", so that the text cannot drift from the numbers.
    std::string description;
    std::shared_ptr<const EffectData> Effect;

    std::string GetDescription() const { return Effect ? Effect->GetDescription(description) : description; }

    DESCRIBE(PassiveData, (Asset), Id, Title, Icon, description, Effect)
};

struct PassiveDatabase : Asset {
    std::vector<const PassiveData*> Passives;

    const PassiveData* GetPassiveById(std::string_view id) const { return FindAsset(Passives, &PassiveData::Id, id); }

    DESCRIBE(PassiveDatabase, (Asset), Passives)
};

/// For descriptions: every `token` in the text replaced.
std::string ReplaceToken(std::string text, std::string_view token, std::string_view value);
/// 0.25 as "25%", rounded down.
std::string FormatPercent(float fraction);

} // namespace Combat
