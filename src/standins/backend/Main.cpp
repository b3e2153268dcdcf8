/*
 * Runs the local backend as a program of its own until a quit signal arrives. Flags and the
 * environment fill the options, the server works on its own threads, and the main thread only
 * waits. Errors from parsing or starting end in one message and a failing exit code.
 */
#include "engine/platform/CommandLine.h"
#include "engine/platform/storage/DataFolder.h"
#include "standins/backend/LocalBackend.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>

namespace {

using Engine::CommandLine;
using namespace Standins::Backend;

constexpr int DefaultPort = 8642;

void Serve(LocalBackend::Options options) {
    // Blocked before the server's threads start, so that none of them takes the signal.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&quitSignals, signal);
    // Threads inherit the mask of the one that starts them. The signals stay pending until sigwait
    // below takes one.
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);

    if (options.dataFolder.empty())
        options.dataFolder = Engine::DataFolder::GetDefaultPath("ringshot") / "backend";
    if (const char* secret = std::getenv("RINGSHOT_CLIENT_SECRET"))
        options.clientSecret = secret;

    // Declared before the backend, and so destroyed after it.
    const Engine::DataFolder hold(options.dataFolder);
    const LocalBackend backend(options, Content::LoadInstalled());
    fmt::print("Listening on {}\n", backend.GetUrl());
    if (options.clientSecret.empty())
        fmt::print("A game with another data folder needs RINGSHOT_CLIENT_SECRET set to the content of {}\n",
                   LocalBackend::GetSecretPath(options.dataFolder).string());
    // Output to a pipe is buffered in full, and the wait below could otherwise hold the address
    // back from whoever reads it.
    std::fflush(stdout);

    int received = 0;
    // Returning from here, instead of dying of the signal, lets the destructors of the backend and
    // the folder run.
    sigwait(&quitSignals, &received);
}

} // namespace

int main(int count, char** arguments) {
    LocalBackend::Options options{.port = DefaultPort};
    bool wantsHelp = false;
    CommandLine flags;
    flags.AddValue(
        "--port", "N", fmt::format("the loopback port: {} unless given, any free one for 0", DefaultPort),
        [&](const std::string& text) { options.port = static_cast<int>(CommandLine::ReadInteger(text, 0, 65535)); });
    flags.AddValue("--data-dir", "DIR", "where players are kept",
                   [&](const std::string& text) { options.dataFolder = text; });
    flags.AddSwitch("--help", "show this", wantsHelp);

    try {
        if (const auto rest = flags.Parse({arguments + 1, arguments + count}); !rest.empty())
            throw CommandLine::Error("unexpected argument " + rest.front());
        // Checked only after the whole line has been parsed, so a bad flag beside --help is still
        // an error.
        if (wantsHelp)
            fmt::print("Runs Ringshot's backend on its own, for `ringshot --server-url`.\n\n{}", flags.Describe());
        else
            Serve(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ringshot-backend: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
