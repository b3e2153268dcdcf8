#pragma once

#include "core/rewards/RewardData.h"
#include "engine/render/sprites/Sprite.h"

namespace Challenges {

/// The hub's own settings: the tints of the harder difficulties and the pictures of the rewards at stake.
struct ChallengesSettingsData : Asset {
    Color MediumColor = Color::White;
    Color HardColor = Color::White;
    Color VeryHardColor = Color::White;
    /// Big pictures of a challenge's main reward, by currency uid, gear id or chest id; what is missing shows the
    /// thing's own icon.
    OrderedMap<std::string, const Sprite*> CurrencyMainIcons, GearMainIcons, ChestMainIcons;
    /// The same for the small nodes of a path.
    OrderedMap<std::string, const Sprite*> CurrencyPathIcons, GearPathIcons, ChestPathIcons;

    /// Null for no reward, and for cosmetics, which show their own previews.
    const Sprite* GetSpriteForReward(const IRewardData* reward, bool main) const;

    DESCRIBE(ChallengesSettingsData, (Asset), MediumColor, HardColor, VeryHardColor, CurrencyMainIcons, GearMainIcons,
             ChestMainIcons, CurrencyPathIcons, GearPathIcons, ChestPathIcons)
};

} // namespace Challenges
