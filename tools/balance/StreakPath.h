#pragma once

#include "app/Prelude.h"

// clang-format off
namespace App { class IRoadUnlocks; }
namespace Events::WinStreakPath { class WinStreakPathService; }
namespace Progression { class RewardPathSave; }
// clang-format on

namespace Balance {

/// Walks the win-streak path after each match, as its screen walks it, for a player who goes on at a node while the
/// next one looks within reach and cashes out when it does not, takes the first way at a fork, and gives up a lost
/// streak rather than paying to keep it.
class StreakPath : public Object {
public:
    /// A round is taken to look within reach while a run of wins to its next node has at least this chance.
    static constexpr float Nerve = 0.35f;

    /// Returns what is news: a round cashed out or completed.
    std::vector<std::string> AfterMatch(bool won, float winChance);

private:
    /// Once the road has reached the event, as the menu finds when it opens.
    bool TryUnlock(const std::string& eventId, int minimumTrophies);
    /// What the round's pot brought, as news: nothing for an empty pot.
    std::vector<std::string> FinishRound(const std::string& eventId, std::string_view how);
    void StartRound(const std::string& eventId);

    Ref<Events::WinStreakPath::WinStreakPathService> _service;
    Inject<Progression::RewardPathSave> _roadSave{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
};

} // namespace Balance
