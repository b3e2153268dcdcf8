#pragma once

#include "app/configs/RewardType.h"
#include "rewards/customization/CosmeticData.h"

namespace CustomizationSystem {

/// Where the customization screen's GET button leads for a cosmetic the player lacks: to the challenges that give it,
/// to a lucky spin pack that holds it, or to a daily offer that sells it. These live above the rewards, so the menu,
/// which holds the shop and the challenges, answers it; elsewhere nothing is bound, so its users hold it while it is
/// there: `Inject<IGetItemRoutes> _getItemRoutes{this, WhileBound}`.
class IGetItemRoutes {
public:
    virtual ~IGetItemRoutes() = default;

    /// Tries the places in that order (lucky spin packs of the item's own rarity first) and takes the player to the
    /// first that has the item: the customization screen closes, the navigation bar switches tab, and the shop scrolls
    /// to the pack or offer and then opens it. False, with nothing changed, when no place has it.
    virtual bool TryLeadToItem(const std::string& id, CosmeticRarity rarity,
                               std::span<const Shop::RewardType> rewardTypes) = 0;
};

} // namespace CustomizationSystem
