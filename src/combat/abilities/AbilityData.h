#pragma once

#include "engine/Prelude.h"
#include "engine/render/sprites/Sprite.h"

namespace Combat {

/// An active ability, which a weapon brings.
struct AbilityData : Asset {
    std::string Id;
    std::string Title;
    std::string Description;
    const Sprite* Icon = nullptr;
    /// Its behaviour in a match; the root has an `AbilityController`.
    const Template* AbilityTemplate = nullptr;
    float ChargeMultiplier = 1;

    DESCRIBE(AbilityData, (Asset), Id, Title, Description, Icon, AbilityTemplate, ChargeMultiplier)
};

struct AbilityDatabase : Asset {
    std::vector<const AbilityData*> Abilities;

    const AbilityData* GetAbilityById(std::string_view id) const { return FindAsset(Abilities, &AbilityData::Id, id); }

    DESCRIBE(AbilityDatabase, (Asset), Abilities)
};

} // namespace Combat
