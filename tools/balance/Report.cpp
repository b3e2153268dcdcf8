/*
 * Prints a career as tables and closes with a one-line summary. The reports, one a match in the
 * order played, give the news, stretches, waits and modes; the ledger gives the spending, and what
 * was seen gives the seasons. Match numbers are printed from 1, while the reports are indexed from
 * 0. There has to be at least one report, because the waits and the summary read the last one.
 */
#include "Report.h"

#include <numeric>

namespace Balance::Report {
namespace {

constexpr std::size_t Stretch = 25;
/// Where the late game is taken to start, for how often something new comes.
constexpr std::size_t LateFrom = 200;

void PrintNews(std::span<const MatchReport> reports) {
    fmt::print("match  trophies  new\n");
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (!reports[i].news.empty())
            fmt::print("{:5}  {:8}  {}\n", i + 1, reports[i].trophies, fmt::join(reports[i].news, ", "));
    }
}

void PrintStretches(std::span<const MatchReport> reports) {
    fmt::print("\nup to  tour            trophies   gold   gems  tickets  won  upgrades    hp  attack  opponent's hp  "
               "attack\n");
    // One row for each full stretch: 60 matches print rows at 25 and 50, and the last 10 have
    // none.
    for (std::size_t end = Stretch; end <= reports.size(); end += Stretch) {
        const auto stretch = reports.subspan(end - Stretch, Stretch);
        // Takes a pointer to a member, so that one lambda adds up wins, upgrades and ratios alike;
        // a win counts as 1.
        const auto sum = [&](auto field) {
            return std::transform_reduce(stretch.begin(), stretch.end(), 0.0f, std::plus{},
                                         [&](const MatchReport& each) { return static_cast<float>(each.*field); });
        };
        const MatchReport& last = stretch.back();
        // Tour, trophies, balances and stats are those of the stretch's last match; wins and
        // upgrades are sums over the stretch, and the opponent's ratios are averages.
        fmt::print("{:5}  {:14}  {:8}  {:5}  {:5}  {:7}  {:3}  {:8}  {:4}  {:6}  {:12.2f}x  {:5.2f}x\n", end, last.tour,
                   last.trophies, last.gold, last.gems, last.tickets, sum(&MatchReport::won),
                   sum(&MatchReport::upgrades), last.hp, last.attack, sum(&MatchReport::hpRatio) / Stretch,
                   sum(&MatchReport::attackRatio) / Stretch);
    }
}

struct Gap {
    int matches = 0;
    /// The match that ended it, counted from 1.
    std::size_t endedAt = 0;
};

bool IsNew(const MatchReport& report) {
    return !report.news.empty();
}

/// The most matches from one that is `eventful` to the next.
Gap FindLongestWait(std::span<const MatchReport> reports, bool (*eventful)(const MatchReport&)) {
    Gap longest;
    int waited = 0;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        // Counts the match before asking whether it is eventful, so the match that ends a wait
        // belongs to it: news in matches 1 and 4 makes a wait of 3, ended at 4. A wait still open
        // at the end counts too, with the last match as its end. Of equal waits the first is kept.
        if (++waited > longest.matches)
            longest = {waited, i + 1};
        if (eventful(reports[i]))
            waited = 0;
    }
    return longest;
}

/// Matches after the late game's start for each one that brought something new.
double GetLateNewsInterval(std::span<const MatchReport> reports) {
    // Without a match past the start there is no late game to measure, and subspan must not begin
    // beyond the end.
    if (reports.size() <= LateFrom)
        return 0;
    const auto late = reports.subspan(LateFrom);
    const auto eventful = std::ranges::count_if(late, IsNew);
    // With 500 matches, 300 are late, and 12 of them with news make one every 25. With no news at
    // all the whole late game is the interval, which also avoids dividing by zero.
    return eventful ? static_cast<double>(late.size()) / static_cast<double>(eventful)
                    : static_cast<double>(late.size());
}

void PrintWaits(std::span<const MatchReport> reports) {
    // Captures nothing, so that it converts to the plain function pointer that FindLongestWait
    // takes.
    const auto isNewOrBetter = [](const MatchReport& each) { return IsNew(each) || each.upgrades > 0; };
    const auto print = [](std::string_view what, Gap wait) {
        fmt::print("Longest wait for {}: {} matches, up to match {}\n", what, wait.matches, wait.endedAt);
    };
    fmt::print("\n");
    // A career may be shorter than 50 matches, and first must not ask for more than the span
    // holds.
    print("something new in the first 50 matches",
          FindLongestWait(reports.first(std::min<std::size_t>(50, reports.size())), IsNew));
    print("something new", FindLongestWait(reports, IsNew));
    print("something new or an upgrade", FindLongestWait(reports, isNewOrBetter));
    fmt::print("Something new every {:.1f} matches after match {}\n", GetLateNewsInterval(reports), LateFrom);
    fmt::print("Worn at the end: {}\n", fmt::join(reports.back().worn, ", "));
}

struct ModeTally {
    int played = 0;
    int won = 0;
    float chance = 0;
};

/// Each tour and mode, and each challenge played there: matches, wins, and the odds that the matches had.
void PrintModes(std::span<const MatchReport> reports) {
    OrderedMap<std::string, ModeTally> tallies;
    for (const MatchReport& report : reports) {
        // The name is the key, so a challenge's matches are tallied apart from the tour's other
        // matches of the same mode.
        ModeTally& tally =
            tallies[report.challenge.empty() ? fmt::format("{} {}", report.tour, report.mode)
                                             : fmt::format("{} {} ({})", report.tour, report.mode, report.challenge)];
        ++tally.played;
        tally.won += report.won ? 1 : 0;
        // Summed here and divided by the matches when printed, to set the expected share of wins
        // beside the real one: 2 wins in 3 matches with chances of 0.5, 0.6 and 0.7 print 67% and
        // 60%.
        tally.chance += report.winChance;
    }
    fmt::print("\n{:50}  played  won  odds\n", "tour and mode (challenge)");
    // A tally comes into being with its first match, so played is at least 1 in both divisions.
    for (const auto& [name, tally] : tallies)
        fmt::print("{:50}  {:6}  {:3.0f}%  {:3.0f}%\n", name, tally.played, 100.0 * tally.won / tally.played,
                   100.0 * tally.chance / static_cast<float>(tally.played));
}

void PrintLedger(const Ledger& ledger) {
    fmt::print("\ncurrency  placement                                       gained    spent\n");
    for (const auto& [currency, lines] : ledger.GetLines()) {
        // The ledger records whatever currency changes; only these three are printed.
        if (currency != "gold" && currency != "gem" && currency != "ticket")
            continue;
        for (const auto& [placement, line] : lines)
            fmt::print("{:8}  {:44}  {:7.0f}  {:7.0f}\n", currency, placement, line.gained, line.spent);
    }
}

/// Matches with no spend of that currency, at most, between two that had one.
int GetLongestWithoutSpending(const Ledger& ledger, const std::string& currency) {
    int longest = 0;
    int waited = 0;
    int before = 0;
    for (const int spends : ledger.GetSpendsByMatch(currency)) {
        // The entries are running totals, so a match spent something only when its total exceeds
        // the one before. Totals of 1, 1, 1, 3 wait 0, 1, 2, 0 matches, and the longest is 2.
        // Waits before the first spend and after the last count as well.
        waited = spends > before ? 0 : waited + 1;
        longest = std::max(longest, waited);
        before = spends;
    }
    return longest;
}

/// Matches that spent some of that currency.
int CountMatchesSpending(const Ledger& ledger, const std::string& currency) {
    int matches = 0;
    int before = 0;
    for (const int spends : ledger.GetSpendsByMatch(currency)) {
        // A match counts once however many spends it had: totals of 0, 2, 2, 5 are two matches.
        matches += spends > before ? 1 : 0;
        before = spends;
    }
    return matches;
}

/// "won 40 of 75": the challenges' matches.
std::string DescribeChallenges(std::span<const MatchReport> reports) {
    const auto isChallenge = [](const MatchReport& each) { return !each.challenge.empty(); };
    // Both counts are 0 when no challenge was played, which reads "won 0 of 0".
    const auto won =
        std::ranges::count_if(reports, [&](const MatchReport& each) { return isChallenge(each) && each.won; });
    return fmt::format("won {} of {}", won, std::ranges::count_if(reports, isChallenge));
}

/// "from day 1, done on day 24 of 28" for a finished season, "from day 15, level 17 of 30" for one that ended or goes
/// on unfinished.
std::string DescribeSeasons(const Seen& seen) {
    std::vector<std::string> seasons;
    for (const auto& [id, season] : seen.seasons) {
        // The day of finishing is set only for a finished season, and so decides which wording is
        // used.
        seasons.push_back(season.finishedOnDay ? fmt::format("from day {}, done on day {} of {}", season.joinedOnDay,
                                                             *season.finishedOnDay, season.days)
                                               : fmt::format("from day {}, level {} of {}", season.joinedOnDay,
                                                             season.reached, season.levels));
    }
    return seasons.empty() ? "none" : fmt::format("{}", fmt::join(seasons, "; "));
}

} // namespace

void Print(std::uint64_t seed, std::span<const MatchReport> reports, const Ledger& ledger, const Seen& seen) {
    PrintNews(reports);
    PrintStretches(reports);
    PrintWaits(reports);
    PrintModes(reports);
    PrintLedger(ledger);
    // The balances and the tour in the summary are those after the career's last match.
    const MatchReport& last = reports.back();
    fmt::print(
        "\nseed {}: {} matches, longest drought {}, something new every {:.1f} after match {}, ends with {} gold "
        "and {} gems, spent {:.0f} gold and {:.0f} gems, gold spent in {} matches, longest without spending gold {} "
        "matches, tour {}, seasons: {}, challenges: {}\n",
        seed, reports.size(), FindLongestWait(reports, IsNew).matches, GetLateNewsInterval(reports), LateFrom,
        last.gold, last.gems, ledger.GetSpent("gold"), ledger.GetSpent("gem"), CountMatchesSpending(ledger, "gold"),
        GetLongestWithoutSpending(ledger, "gold"), last.tour, DescribeSeasons(seen), DescribeChallenges(reports));
}

} // namespace Balance::Report
