#pragma once

#include "Career.h"
#include "Ledger.h"
#include "Odds.h"

#include <filesystem>

namespace Balance {

/// A player who comes back every day for a few sittings, 6 to 10 matches in all, and at each sitting takes what the
/// shop and the live events give, plays a challenge when tickets pay for one, and otherwise the campaign, walking the
/// win-streak path as the results come.
class DailyPlayer {
public:
    static constexpr int SittingsADay = 3;
    /// A match and the menus around it.
    static constexpr double SecondsAMatch = 120;
    static constexpr int ChallengesASitting = 1;

    /// A daily player, or with `matchesADay` a grinder, who plays that many every day and goes to the missions after
    /// every match.
    DailyPlayer(std::uint64_t seed, const std::filesystem::path& winRates, std::optional<int> matchesADay = {});

    /// Plays until that many matches are played, from a game that has just started.
    std::vector<MatchReport> Play(int matches);
    const Ledger& GetLedger() const { return *_ledger; }
    const Seen& GetSeen() const { return _seen; }

private:
    /// Comes back to the game at that hour of the day after the previous sitting.
    void Resume(double seconds);
    void PlaySitting(int matches, std::vector<MatchReport>& reports);

    int GetMatchesToday();

    Random _luck;
    std::filesystem::path _winRates;
    std::optional<int> _matchesADay;
    Owned<Ledger> _ledger = Make<Ledger>();
    Seen _seen;
    /// News that arrived between matches, for the next match's report.
    std::vector<std::string> _news;
};

} // namespace Balance
