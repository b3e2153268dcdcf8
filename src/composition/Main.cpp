/*
 * Reads the command line, picks one mode and turns its outcome into an exit code. Run parses the
 * flags and then prints help, prints the version, checks the data or plays. Failures travel as
 * exceptions to main, which logs them, except for a startup failure that Play has already shown to
 * the player.
 */
#include "composition/DataCheck.h"
#include "composition/GameInstance.h"
#include "composition/Types.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/base/Log.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/host/Host.h"
#include "engine/platform/host/QuitSignals.h"
#include "engine/platform/window/ErrorBox.h"
#include "framework/logging/VornLog.h"

#include <cstdlib>
#include <optional>

namespace {

using namespace Composition;
using namespace Engine;

// Kept apart from EXIT_FAILURE, so that a script can tell a mistyped option from a run that
// failed.
constexpr int ExitBadUsage = 2;

struct Flags {
    GameOptions game;
    WindowOptions window{.title = "Ringshot", .desktopId = "invalid.ringshot.Ringshot"};
    bool debugConsole = false;
    bool verbose = false;
    bool checkData = false;
    bool help = false;
    bool version = false;
};

// The options write straight into the flags through references, so the flags must outlive the
// returned command line.
CommandLine DeclareFlags(Flags& flags) {
    CommandLine line;
    line.AddValue("--data-dir", "DIR", "keep the player's data there, not in $XDG_DATA_HOME/ringshot",
                  [&](const std::string& path) { flags.game.dataFolder = path; });
    line.AddValue("--server-url", "URL", "use that backend, not the built-in local one",
                  [&](const std::string& url) { flags.game.serverUrl = CommandLine::ReadUrl(url); });
    line.AddValue("--size", "WxH", "the size of the window, such as 540x960",
                  [&](const std::string& size) { flags.window.size = CommandLine::ReadSize(size); });
    line.AddSwitch("--debug-console", "let F1 open the debug console", flags.debugConsole);
    line.AddSwitch("--verbose", "log everything, not only warnings and errors", flags.verbose);
    line.AddSwitch("--check-data", "load and check all of the game's data, then quit", flags.checkData);
    line.AddSwitch("--help", "print this", flags.help);
    line.AddSwitch("--version", "print the version", flags.version);
    return line;
}

// The verdict rests on the log and not on the returned list: an error that is logged while the
// data loads fails the check even if CheckData returns no line for it. The listener is therefore
// made before the runtime.
int ReportDataProblems() {
    bool hasLoggedError = false;
    const Log::Listener listener{
        [&](Log::Severity severity, std::string_view) { hasLoggedError |= severity == Log::Severity::Error; }};
    const Runtime runtime;
    RegisterAllTypes(TypeRegistry::Get());
    for (const std::string& problem : CheckData())
        Log::Error("{}", problem);
    if (hasLoggedError)
        return EXIT_FAILURE;
    fmt::print("The game's data is in order.\n");
    return EXIT_SUCCESS;
}

/// A failure that has been told already, on standard error and in a window.
struct ToldFailure {};

/// Launched from a desktop's menu, nobody reads standard error: the same words go in a window of their own.
[[noreturn]] void TellStartupFailure(const std::exception& error) {
    Log::Error("{}", error.what());
    ShowErrorBox("Ringshot cannot start", error.what());
    // This type is not a std::exception, so main catches it on its own and does not log the
    // message a second time.
    throw ToldFailure{};
}

void Play(Flags flags) {
    QuitSignals::Catch();
    // Both live outside the try block so that they last through Run. They are destroyed in
    // reverse, the host before the game that it steps.
    std::optional<GameInstance> game;
    std::optional<Host> host;
    try {
        if (flags.game.dataFolder.empty())
            flags.game.dataFolder = DataFolder::GetDefaultPath("ringshot");
        game.emplace(flags.game);
        if (flags.verbose)
            VornGames::Framework::Common::VornLog::ShowLines(Log::Severity::Info);
        flags.window.remembersPlacement = true;
        flags.window.icon = AssetFiles::Read("sprites/title/icon.svg");
        host.emplace(flags.window);
        host->ConnectToDesktop();
        if (flags.debugConsole)
            host->EnableDebugConsole();
        game->Boot();
    } catch (const std::exception& error) {
        TellStartupFailure(error);
    }
    // Outside the try block: an exception from here on is no startup failure, so it opens no
    // window and is only logged by main.
    host->Run();
}

int Run(std::span<const char* const> arguments) {
    Flags flags;
    const CommandLine line = DeclareFlags(flags);
    // A word that no option takes up ends the run before any mode starts: "ringshot foo" logs
    // "unknown option foo" and exits with 2.
    if (const auto operands = line.Parse(arguments); !operands.empty())
        throw CommandLine::Error(fmt::format("unknown option {}", operands.front()));
    if (flags.verbose)
        Log::SetConsoleLevel(Log::Severity::Info);

    // The first match wins, so "--check-data --help" only prints the help.
    if (flags.help)
        fmt::print("usage: ringshot [OPTION...]\n\n{}", line.Describe());
    else if (flags.version)
        fmt::print("Ringshot {}\n", GameInstance::Version);
    else if (flags.checkData)
        return ReportDataProblems();
    else
        Play(std::move(flags));
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run({argv + 1, argv + argc});
    } catch (const ToldFailure&) {
        // Handlers are tried from top to bottom, so the general one has to stay last.
        return EXIT_FAILURE;
    } catch (const CommandLine::Error& error) {
        Log::Error("{} (see ringshot --help)", error.what());
        return ExitBadUsage;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
