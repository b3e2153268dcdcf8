/*
 * Wraps typed getters and setters as options that read and write text, so that users of a page
 * need not know the type behind a row.
 */
#include "engine/debug/DebugPage.h"

namespace Engine {

using Kind = DebugOption::Kind;

void DebugPage::AddAction(std::string name, std::function<void()> run) {
    _options.push_back({Kind::Action, std::move(name), {}, [run = std::move(run)](const std::string&) { run(); }});
}

void DebugPage::AddReadOnly(std::string name, Getter<std::string> get) {
    _options.push_back({Kind::ReadOnly, std::move(name), std::move(get)});
}

void DebugPage::AddToggle(std::string name, Getter<bool> get, Setter<bool> set) {
    // The order matters: false and true convert to the indices 0 and 1, so "off" must come first.
    AddChoice(std::move(name), {"off", "on"}, std::move(get), std::move(set));
    _options.back().kind = Kind::Toggle;
}

void DebugPage::AddText(std::string name, Getter<std::string> get, Setter<std::string> set) {
    _options.push_back({Kind::Text, std::move(name), std::move(get), std::move(set)});
}

void DebugPage::AddChoice(std::string name, std::vector<std::string> choices, Getter<int> get, Setter<int> set) {
    // Both lambdas capture their own copy of `choices`, which is moved into the option at the end.
    // An index outside the list reads as empty text.
    const auto read = [choices, get = std::move(get)] {
        const int index = get();
        return index >= 0 && index < std::ssize(choices) ? choices[index] : "";
    };
    const auto write = [choices, set = std::move(set)](const std::string& text) {
        const auto choice = std::ranges::find(choices, text);
        if (choice == choices.end())
            throw std::invalid_argument(fmt::format("\"{}\" is not one of: {}", text, fmt::join(choices, ", ")));
        set(static_cast<int>(choice - choices.begin()));
    };
    _options.push_back({Kind::Choice, std::move(name), read, write, std::move(choices)});
}

} // namespace Engine
