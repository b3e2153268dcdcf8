/*
 * Turns the command line into options and a script, plays it and reports the outcome as an exit
 * code. DeclareFlags ties each flag to a field of the options, and parsing fills them in. Errors
 * travel as exceptions up to main, which tells bad usage from a failed run.
 */
#include "engine/base/Log.h"
#include "engine/platform/CommandLine.h"
#include "playtest/Playtest.h"
#include "playtest/steps/Steps.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace Engine;

constexpr int ExitBadUsage = 2;
constexpr std::int64_t LatestEpoch = 253'402'300'799; // The end of the year 9999.

// A format string: the first pair of braces takes the flags and the second the steps, so a literal
// brace added here has to be doubled.
constexpr std::string_view Help = R"(usage: ringshot-playtest [OPTION...] SCRIPT|-

Plays the game from a script, one step a line, at 60 frames a second of game time and as fast as it can.

{}
A TARGET is a whole visible "text", a #nodeId (#outerId/#nodeId: one within another) or a screen's type name.
Positions are fractions of the screen, from its top left. A # that begins a line or stands alone starts a comment.

{}  include FILE                  another script's steps
)";

// The handlers keep references to both arguments, which therefore have to outlive the returned
// CommandLine.
CommandLine DeclareFlags(Playtest::Options& options, bool& help) {
    CommandLine line;
    line.AddValue("--data-dir", "DIR", "keep the player's data there, not in a temporary folder",
                  [&](const std::string& path) { options.dataFolder = path; });
    line.AddValue("--seed", "N", "the seed of everything random", [&](const std::string& seed) {
        options.seed = static_cast<std::uint64_t>(CommandLine::ReadInteger(seed, 0, INT64_MAX));
    });
    line.AddValue("--now", "EPOCH", "the time to start at, in seconds since 1970", [&](const std::string& epoch) {
        options.now = UtcTime{std::chrono::seconds{CommandLine::ReadInteger(epoch, 0, LatestEpoch)}};
    });
    line.AddValue("--utc-offset", "MINUTES", "put the player's wall clock that far ahead of UTC; 0 unless given",
                  [&](const std::string& minutes) {
                      // Up to 840 minutes either way. The option holds seconds, so 90 minutes is
                      // stored as 5400.
                      constexpr std::int64_t Widest = 14 * 60;
                      options.utcOffset = std::chrono::minutes{CommandLine::ReadInteger(minutes, -Widest, Widest)};
                  });
    line.AddValue("--server-url", "URL", "use that backend, and keep to the wall clock",
                  [&](const std::string& url) { options.serverUrl = CommandLine::ReadUrl(url); });
    line.AddValue("--size", "WxH", "the size of the screen; 540x960 unless given",
                  [&](const std::string& size) { options.size = CommandLine::ReadSize(size); });
    line.AddSwitch("--window", "show the run in a window", options.showsWindow);
    line.AddSwitch("--help", "print this", help);
    return line;
}

void Run(std::span<const char* const> arguments) {
    Playtest::Options options;
    bool help = false;
    const CommandLine line = DeclareFlags(options, help);
    // Runs the handlers, so the options and the help switch hold their values only from here on.
    // What is left over are the scripts.
    const std::vector<std::string> scripts = line.Parse(arguments);
    const Playtest::StepRegistry steps = Playtest::MakeAllSteps();
    // Comes before the count of scripts, so that --help works without one.
    if (help)
        return fmt::print(Help, line.Describe(), steps.Describe());
    if (scripts.size() != 1)
        throw CommandLine::Error("expected one script, or - for standard input");
    // The script is loaded before Play starts, so one that cannot be read fails without launching
    // the game.
    Playtest::Play(Playtest::LoadScript(scripts.front()), options, steps);
}

} // namespace

int main(int argc, char** argv) {
    // So that what a script prints and what the game logs come out in the order they happened.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        Run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const CommandLine::Error& error) {
        Log::Error("{} (see ringshot-playtest --help)", error.what());
        return ExitBadUsage;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
