#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace Kto::Toolbox {

/// A short text formatted in place, with no allocation: what a countdown hands its label several times a second. The
/// label keeps its text when it is the same, and copies a new one into the room it already has, so a ticking timer
/// costs the heap nothing. Longer texts are cut at `Capacity` characters.
class ShortText {
public:
    static constexpr std::size_t Capacity = 62;

    ShortText() = default;
    // NOLINTBEGIN(google-explicit-constructor): a text stands for it.
    ShortText(std::string_view text) { Assign(text); }
    ShortText(const char* text) { Assign(text); }
    // NOLINTEND(google-explicit-constructor)

    template <class... Args>
    static ShortText Format(fmt::format_string<Args...> format, Args&&... args) {
        ShortText text;
        const auto written = fmt::format_to_n(text._chars.data(), Capacity, format, std::forward<Args>(args)...);
        text._size = static_cast<unsigned char>(std::min(written.size, Capacity));
        return text;
    }

    std::string_view View() const { return {_chars.data(), _size}; }
    operator std::string_view() const { return View(); } // NOLINT(google-explicit-constructor)
    std::string ToString() const { return std::string{View()}; }

    friend bool operator==(const ShortText& text, std::string_view other) { return text.View() == other; }
    friend std::string operator+(std::string_view before, const ShortText& text) {
        return std::string{before}.append(text.View());
    }
    friend std::ostream& operator<<(std::ostream& stream, const ShortText& text) { return stream << text.View(); }

private:
    void Assign(std::string_view text) {
        _size = static_cast<unsigned char>(std::min(text.size(), Capacity));
        std::copy_n(text.data(), _size, _chars.data());
    }

    std::array<char, Capacity> _chars{};
    unsigned char _size = 0;
};

} // namespace Kto::Toolbox
