#pragma once

#include "engine/data/Describe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// One row of a debug page. Its value is handled as text, which is how both the console and scripts give it.
struct DebugOption {
    enum class Kind { Action, Toggle, Number, Choice, Text, ReadOnly };

    Kind kind;
    std::string name;
    /// Empty for an action.
    std::function<std::string()> read;
    /// Runs an action or sets a value; throws `std::invalid_argument` for text that is not one. Empty when read-only.
    std::function<void(const std::string&)> write;
    std::vector<std::string> choices;
};

/// Options under one heading of the debug console, in the order they are added:
///
///     DebugPage page{"Classic"};
///     page.AddAction("Win", [this] { Win(); });
///     page.AddNumber("Trophies", _trophies);
///     System<DebugConsole>().Add(this, std::move(page));
///
/// The functions and variables are only used while the page's owner lives.
class DebugPage {
public:
    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    explicit DebugPage(std::string name) : _name(std::move(name)) {}

    const std::string& GetName() const { return _name; }
    const std::vector<DebugOption>& GetOptions() const { return _options; }

    void AddAction(std::string name, std::function<void()> run);
    void AddReadOnly(std::string name, Getter<std::string> get);
    /// Its values are "on" and "off".
    void AddToggle(std::string name, Getter<bool> get, Setter<bool> set);
    void AddToggle(std::string name, bool& value) { AddToggle(std::move(name), Read(value), Write(value)); }
    void AddText(std::string name, Getter<std::string> get, Setter<std::string> set);
    void AddText(std::string name, std::string& value) { AddText(std::move(name), Read(value), Write(value)); }
    /// The value is an index into `choices`.
    void AddChoice(std::string name, std::vector<std::string> choices, Getter<int> get, Setter<int> set);

    template <class T>
    void AddNumber(std::string name, Getter<T> get, Setter<T> set) {
        _options.push_back({DebugOption::Kind::Number, std::move(name), [get] { return fmt::to_string(get()); },
                            [set](const std::string& text) { set(ParseNumber<T>(text)); }});
    }

    template <class T>
    void AddNumber(std::string name, T& value) {
        AddNumber<T>(std::move(name), Read(value), Write(value));
    }

    template <DescribedEnum T>
    void AddEnum(std::string name, Getter<T> get, Setter<T> set) {
        const std::vector<T> values = EnumValues<T>();
        std::vector<std::string> names;
        std::ranges::transform(values, std::back_inserter(names), EnumName<T>);
        AddChoice(
            std::move(name), std::move(names),
            [=] { return static_cast<int>(std::ranges::find(values, get()) - values.begin()); },
            [=](int index) { set(values[index]); });
    }

    template <DescribedEnum T>
    void AddEnum(std::string name, T& value) {
        AddEnum<T>(std::move(name), Read(value), Write(value));
    }

private:
    template <class T>
    static Getter<T> Read(const T& variable) {
        return [&variable] { return variable; };
    }

    template <class T>
    static Setter<T> Write(T& variable) {
        return [&variable](T value) { variable = std::move(value); };
    }

    template <class T>
    static T ParseNumber(std::string_view text) {
        T value{};
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        if (error != std::errc{} || end != text.end())
            throw std::invalid_argument(fmt::format("\"{}\" is not a number that fits", text));
        return value;
    }

    std::string _name;
    std::vector<DebugOption> _options;
};

} // namespace Engine
