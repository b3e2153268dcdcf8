#include "engine/platform/host/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace Engine::QuitSignals {
namespace {

std::atomic<bool> hasArrived = false;

} // namespace

void Catch() {
    struct sigaction action{};
    action.sa_handler = [](int) { hasArrived = true; };
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
    // A closed terminal or connection is an error of the write, and no reason to lose the player's progress.
    std::signal(SIGPIPE, SIG_IGN);
}

bool HasArrived() {
    return hasArrived;
}

} // namespace Engine::QuitSignals
