#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework::Common {

/// Bits, each of which lets one severity through.
enum class VornLogLevel { NONE = 0, ERROR = 1, WARNING = 2, DEBUG = 4, ALL = 7 };
DESCRIBE_ENUM(VornLogLevel, NONE, ERROR, WARNING, DEBUG, ALL)

/// The framework's tagged log. Errors reach the engine's log until the framework starts; from then on it is silent,
/// and whoever wants its lines listens on `OnLog`.
namespace VornLog {

inline constexpr std::string_view Tag = "Vorn";

/// Told of every line, whatever the level: its severity, tag and message.
Event<Engine::Log::Severity, std::string_view, std::string_view>& OnLog();
/// From now on, lines of at least that severity reach the engine's log whatever the level.
void ShowLines(Engine::Log::Severity least);

/// "[Vorn/tag]: message".
std::string Format(std::string_view tag, std::string_view message);
/// Silences the log, whichever level is asked for. That is on purpose: players' logs carry nothing of the services.
void SetLogLevel(VornLogLevel level);

void Log(std::string_view tag, std::string_view message);
void LogWarning(std::string_view tag, std::string_view message);
void LogError(std::string_view tag, std::string_view message);

template <class First, class... Rest>
void Log(std::string_view tag, fmt::format_string<const First&, const Rest&...> format, const First& first,
         const Rest&... rest) {
    Log(tag, fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void LogWarning(std::string_view tag, fmt::format_string<const First&, const Rest&...> format, const First& first,
                const Rest&... rest) {
    LogWarning(tag, fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void LogError(std::string_view tag, fmt::format_string<const First&, const Rest&...> format, const First& first,
              const Rest&... rest) {
    LogError(tag, fmt::format(format, first, rest...));
}

} // namespace VornLog

} // namespace VornGames::Framework::Common
