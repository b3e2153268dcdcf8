// Plays a daily player's career through the game's real rules and tables, and prints when things arrive, how the
// player compares with their opponents, what they won and what they spent. The player starts as a new one does, by
// touch through the terms, the tutorial and the first match; from then on the career skips the matches' scenes.

#include "DailyPlayer.h"
#include "Frames.h"
#include "Report.h"
#include "playtest/Playtest.h"
#include "playtest/steps/Steps.h"

#include <charconv>

namespace {

constexpr int DefaultMatches = 500;

struct Arguments {
    std::uint64_t seed = 1;
    int matches = DefaultMatches;
    std::filesystem::path winRates = "tools/balance/win_rates.json";
    /// A grinder's matches a day, in place of a daily player's few.
    std::optional<int> matchesADay;
};

template <class T>
bool Parse(std::string_view text, T& value) {
    return !text.empty() && std::from_chars(text.begin(), text.end(), value).ptr == text.end();
}

std::optional<Arguments> ReadArguments(std::span<char*> argv) {
    Arguments arguments;
    for (std::size_t i = 1; i < argv.size(); ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argv.size();
        if (argument == "--matches" && hasValue && Parse(argv[i + 1], arguments.matches) && arguments.matches > 0)
            ++i;
        else if (argument == "--matches-a-day" && hasValue && Parse(argv[i + 1], arguments.matchesADay.emplace()) &&
                 *arguments.matchesADay > 0)
            ++i;
        else if (argument == "--win-rates" && hasValue)
            arguments.winRates = argv[++i];
        else if (!Parse(argument, arguments.seed))
            return std::nullopt;
    }
    return arguments;
}

void PlayCareer(Playtest::Driver& driver, const Arguments& arguments) {
    Balance::Frames::Use(driver);
    Balance::DailyPlayer player{arguments.seed, arguments.winRates, arguments.matchesADay};
    const std::vector<Balance::MatchReport> reports = player.Play(arguments.matches);
    Balance::Report::Print(arguments.seed, reports, player.GetLedger(), player.GetSeen());
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = ReadArguments({argv, static_cast<std::size_t>(argc)});
    if (!arguments) {
        fmt::print(stderr, "usage: ringshot-balance [--matches N] [--matches-a-day N] [--win-rates FILE] [SEED]\n");
        return 2;
    }
    try {
        Playtest::StepRegistry steps = Playtest::MakeAllSteps();
        steps.Add("career", "plays the daily player's career and prints its report",
                  [&](Playtest::Driver& driver, const Playtest::Step&) { PlayCareer(driver, *arguments); });
        const Playtest::Script script{{.place = "career:1", .name = "onboard"},
                                      {.place = "career:2", .name = "career"}};
        Playtest::Play(script, {.seed = arguments->seed}, steps);
    } catch (const std::exception& error) {
        fmt::print(stderr, "ringshot-balance: {}\n", error.what());
        return 1;
    }
}
