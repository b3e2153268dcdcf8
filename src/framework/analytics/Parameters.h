#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework::Analytics {

/// The values that go with an event, by name: `{{"placement", "shop"}, {"count", 3}}`.
using Parameters = OrderedMap<std::string, Json>;

/// A value as JSON, so text comes out in quotes. A number that was a `float` keeps its short form.
std::string ToEncodedText(const Json& value);
/// Text as it is, and anything else as JSON.
std::string ToPlainText(const Json& value);

} // namespace VornGames::Framework::Analytics
