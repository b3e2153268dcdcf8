// Plays a career through the game's real rules and tables, and prints when things arrive and how the player compares
// with their opponents.

#include "Career.h"
#include "backend/library/session/Session.h"
#include "composition/GameInstance.h"
#include "core/injection/BindingScope.h"
#include "engine/platform/storage/TemporaryFolder.h"
#include "menu/campaign/Campaign.h"
#include "rewards/chest_queue/ChestEarning.h"

#include <charconv>
#include <numeric>

namespace {

using Balance::MatchReport;

constexpr int Matches = 500;
/// Three wins in every five. Streaks of bad luck would say more about the dice than about the tables.
constexpr std::array Results{true, true, false, true, false};
constexpr int MatchesASitting = 8;
constexpr double SecondsAMatch = 120;
constexpr double SecondsBetweenSittings = 8 * 3600;
constexpr std::size_t Stretch = 25;

void BootUntilTheRulesAreThere(Composition::GameInstance& game) {
    game.Boot();
    for (int frame = 0; !BindingScope::Get<Main::Campaign>() || Halyx::Session::GetTime() == 0; ++frame) {
        if (frame == 3600)
            throw std::runtime_error{"the game did not start"};
        Runtime::Get().Settle();
        Clock::Advance(1.0 / 60);
        Runtime::Get().Step();
    }
}

std::vector<MatchReport> PlayCareer() {
    BindingScope scope;
    scope.InstantiateAndBind<ChestQueue::ChestEarning>();
    const Ref<Balance::Career> career = scope.Instantiate<Balance::Career>();
    std::vector<MatchReport> reports;
    for (int match = 1; match <= Matches; ++match) {
        reports.push_back(career->PlayMatch(Results[reports.size() % Results.size()]));
        Clock::Advance(match % MatchesASitting == 0 ? SecondsBetweenSittings : SecondsAMatch);
    }
    return reports;
}

void PrintNews(std::span<const MatchReport> reports) {
    fmt::print("match  trophies  new\n");
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (!reports[i].news.empty())
            fmt::print("{:5}  {:8}  {}\n", i + 1, reports[i].trophies, fmt::join(reports[i].news, ", "));
    }
}

void PrintStretches(std::span<const MatchReport> reports) {
    fmt::print("\nup to  tour            trophies   gold   gems  upgrades    hp  attack  opponent's hp  attack\n");
    for (std::size_t end = Stretch; end <= reports.size(); end += Stretch) {
        const auto stretch = reports.subspan(end - Stretch, Stretch);
        const auto sum = [&](auto field) {
            return std::transform_reduce(stretch.begin(), stretch.end(), 0.0f, std::plus{}, std::mem_fn(field));
        };
        const MatchReport& last = stretch.back();
        fmt::print("{:5}  {:14}  {:8}  {:5}  {:5}  {:8}  {:4}  {:6}  {:12.2f}x  {:5.2f}x\n", end, last.tour,
                   last.trophies, last.gold, last.gems, sum(&MatchReport::upgrades), last.hp, last.attack,
                   sum(&MatchReport::hpRatio) / Stretch, sum(&MatchReport::attackRatio) / Stretch);
    }
}

struct Gap {
    int matches = 0;
    /// The match that ended it, counted from 1.
    std::size_t endedAt = 0;
};

/// The most matches from one that is `eventful` to the next.
Gap FindLongestWait(std::span<const MatchReport> reports, bool (*eventful)(const MatchReport&)) {
    Gap longest;
    int waited = 0;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (++waited > longest.matches)
            longest = {waited, i + 1};
        if (eventful(reports[i]))
            waited = 0;
    }
    return longest;
}

void PrintWait(std::string_view what, Gap wait) {
    fmt::print("Longest wait for {}: {} matches, up to match {}\n", what, wait.matches, wait.endedAt);
}

void PrintWaits(std::span<const MatchReport> reports) {
    const auto isNew = [](const MatchReport& each) { return !each.news.empty(); };
    const auto isNewOrBetter = [](const MatchReport& each) { return !each.news.empty() || each.upgrades > 0; };
    fmt::print("\n");
    PrintWait("something new in the first 50 matches", FindLongestWait(reports.first(50), isNew));
    PrintWait("something new", FindLongestWait(reports, isNew));
    PrintWait("something new or an upgrade", FindLongestWait(reports, isNewOrBetter));
    fmt::print("Worn at the end: {}\n", fmt::join(reports.back().worn, ", "));
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    const std::string_view argument = argc > 1 ? argv[1] : "1";
    if (argc > 2 || std::from_chars(argument.begin(), argument.end(), seed).ptr != argument.end()) {
        fmt::print(stderr, "usage: ringshot-balance [SEED]\n");
        return 2;
    }

    try {
        using namespace std::chrono;
        Clock::UseVirtual(sys_days{2025y / June / 2});
        Random::SeedAll(seed);
        const TemporaryFolder dataFolder;
        Composition::GameInstance game{{.dataFolder = dataFolder.GetPath()}};
        BootUntilTheRulesAreThere(game);

        const std::vector<MatchReport> reports = PlayCareer();
        PrintNews(reports);
        PrintStretches(reports);
        PrintWaits(reports);
    } catch (const std::exception& error) {
        fmt::print(stderr, "ringshot-balance: {}\n", error.what());
        return 1;
    }
}
