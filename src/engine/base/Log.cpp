/*
 * Sends each line to standard error, if it is severe enough, and then to every registered handler.
 * One mutex guards the level and the list, and stays locked while handlers run.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

struct Outputs {
    // Recursive, because a handler that itself writes a line locks it again on the same thread.
    std::recursive_mutex mutex;
    Severity consoleLevel = Severity::Warning;
    std::vector<const Listener::Handler*> handlers;
};

Outputs& GetOutputs() {
    static Outputs outputs;
    return outputs;
}

} // namespace

void Write(Severity severity, std::string_view message) {
    // Indexed by severity, so the order must match the enum.
    static constexpr std::array Prefixes{"", "warning: ", "error: "};
    Outputs& outputs = GetOutputs();
    const std::scoped_lock lock{outputs.mutex};
    if (severity >= outputs.consoleLevel) {
        // Not fmt::print, which throws when the terminal has gone away.
        const std::string line = fmt::format("{}{}\n", Prefixes[static_cast<std::size_t>(severity)], message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    for (const Listener::Handler* handler : outputs.handlers)
        (*handler)(severity, message);
}

void SetConsoleLevel(Severity least) {
    const std::scoped_lock lock{GetOutputs().mutex};
    GetOutputs().consoleLevel = least;
}

Listener::Listener(Handler handler) : _handler(std::move(handler)) {
    const std::scoped_lock lock{GetOutputs().mutex};
    GetOutputs().handlers.push_back(&_handler);
}

// Waits for a line being written on another thread, so `_handler` is not destroyed in the middle
// of a call.
Listener::~Listener() {
    const std::scoped_lock lock{GetOutputs().mutex};
    std::erase(GetOutputs().handlers, &_handler);
}

} // namespace Engine::Log
