#pragma once

#include "app/Prelude.h"

// clang-format off
namespace App { class IRoadUnlocks; class ShopConfigs; }
namespace Events::WinStreakPath { class WinStreakPathService; }
namespace Progression { class RewardPathSave; }
namespace Rewards { struct RawRewardData; }
// clang-format on

namespace Balance {

/// Walks the win-streak path after each match, as its screen walks it, for a player who goes on at a node while the
/// next one, weighed by the chance of the wins that it takes, is worth more than the pot in hand and cashes out when it
/// is not, takes the first way at a fork, and gives up a lost streak rather than paying to keep it.
class StreakPath : public Object {
public:
    /// Returns what is news: a round cashed out or completed.
    std::vector<std::string> AfterMatch(bool won, float winChance);

private:
    /// Once the road has reached the event, as the menu finds when it opens.
    bool TryUnlock(const std::string& eventId, int minimumTrophies);
    /// What the round's pot brought, as news: nothing for an empty pot.
    std::vector<std::string> FinishRound(const std::string& eventId, std::string_view how);
    void StartRound(const std::string& eventId);
    /// In gems, at the shop's prices: its chest packs for a chest, its rate for gold; nothing for what it does not
    /// sell.
    float GetWorth(std::span<const Rewards::RawRewardData> rewards) const;

    Ref<Events::WinStreakPath::WinStreakPathService> _service;
    Inject<Progression::RewardPathSave> _roadSave{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    Inject<App::ShopConfigs> _shopConfigs{this};
};

} // namespace Balance
