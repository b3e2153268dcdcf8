#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Reading the comma-separated keys that curves, gradients and clips are written in.
namespace Engine::KeyText {

using Words = std::vector<std::string_view>;

/// The words of each key. Blank text has no keys.
std::vector<Words> Split(std::string_view text);
/// Nothing unless the whole word is a finite number.
std::optional<float> ToNumber(std::string_view word);

} // namespace Engine::KeyText
