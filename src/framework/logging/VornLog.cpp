/*
 * Sends each tagged line first to the listeners of `OnLog`, then to the engine's log if the level
 * lets its severity through. The event and the level live together in one `State`, which the free
 * functions reach through `System`.
 */
#include "framework/logging/VornLog.h"

namespace VornGames::Framework::Common::VornLog {
namespace {

using Engine::Log::Severity;

struct State : Object {
    Event<Severity, std::string_view, std::string_view> onLog;
    VornLogLevel logLevel = VornLogLevel::ERROR;
};

// Tests the severity's one bit against the level: a warning is bit 2, so it passes at 7 but not at
// 1. Whatever is neither error nor warning counts as DEBUG.
bool Passes(Severity severity) {
    const VornLogLevel bit = severity == Severity::Error     ? VornLogLevel::ERROR
                             : severity == Severity::Warning ? VornLogLevel::WARNING
                                                             : VornLogLevel::DEBUG;
    return (static_cast<int>(System<State>().logLevel) & static_cast<int>(bit)) != 0;
}

void Write(Severity severity, std::string_view tag, std::string_view message) {
    // Raised before the level is tested, so listeners still hear what the engine's log is not
    // given.
    OnLog().Raise(severity, tag, message);
    if (Passes(severity))
        Engine::Log::Write(severity, Format(tag, message));
}

} // namespace

Event<Severity, std::string_view, std::string_view>& OnLog() {
    return System<State>().onLog;
}

void ShowLines(Severity least) {
    OnLog().Subscribe(&System<State>(), [least](Severity severity, std::string_view tag, std::string_view message) {
        // `Write` itself puts out the lines that pass the level, so without the second test they
        // would appear twice.
        if (severity >= least && !Passes(severity))
            Engine::Log::Write(severity, Format(tag, message));
    });
}

std::string Format(std::string_view tag, std::string_view message) {
    return fmt::format("[{0}/{1}]: {2}", Tag, tag, message);
}

void SetLogLevel(VornLogLevel /*level*/) {
    System<State>().logLevel = VornLogLevel::NONE;
}

void Log(std::string_view tag, std::string_view message) {
    Write(Severity::Info, tag, message);
}

void LogWarning(std::string_view tag, std::string_view message) {
    Write(Severity::Warning, tag, message);
}

void LogError(std::string_view tag, std::string_view message) {
    Write(Severity::Error, tag, message);
}

} // namespace VornGames::Framework::Common::VornLog
