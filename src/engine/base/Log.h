#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

/// The engine's log. Safe to write from any thread.
namespace Engine::Log {

enum class Severity { Info, Warning, Error };

void Write(Severity severity, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// The least severity that is printed to standard error; `Warning` at first. Listeners hear everything.
void SetConsoleLevel(Severity least);

/// Hears every line for as long as it exists, on the thread that wrote the line, one line at a time.
class Listener {
public:
    using Handler = std::function<void(Severity, std::string_view)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Handler _handler;
};

} // namespace Engine::Log
