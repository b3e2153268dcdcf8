/*
 * Keeps the first error that the script did not allow, and a limited list of warnings and errors
 * to search. Hear fills both from the log, and a mutex guards them against the calls that read
 * them.
 */
#include "playtest/ErrorWatch.h"

#include "playtest/script/Step.h"

#include <algorithm>

namespace Playtest {

ErrorWatch::ErrorWatch() : _listener(std::bind_front(&ErrorWatch::Hear, this)) {}

// Does not take back an error already kept, so it has to come before the error is logged.
void ErrorWatch::Allow(std::string text) {
    const std::scoped_lock lock{_mutex};
    _allowed.push_back(std::move(text));
}

void ErrorWatch::Check() {
    const std::scoped_lock lock{_mutex};
    // The error is never cleared, so later checks throw as well.
    if (_firstError)
        throw Failure("the game logged an error: " + *_firstError);
}

bool ErrorWatch::HasHeard(std::string_view text) {
    const std::scoped_lock lock{_mutex};
    return std::ranges::any_of(_heard, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void ErrorWatch::Hear(Engine::Log::Severity severity, std::string_view message) {
    constexpr std::size_t MaxHeard = 20'000;
    if (severity < Engine::Log::Severity::Warning)
        return;
    const std::scoped_lock lock{_mutex};
    // The limit holds for the searchable list alone; an error past it can still fail the run.
    if (_heard.size() < MaxHeard)
        _heard.emplace_back(message);
    if (severity != Engine::Log::Severity::Error)
        return;
    const auto isPartOfMessage = [&](const std::string& text) { return message.find(text) != std::string_view::npos; };
    if (!_firstError && std::ranges::none_of(_allowed, isPartOfMessage))
        _firstError = message;
}

} // namespace Playtest
