#pragma once

#include "core/toolbox/values/ShortText.h"

#include <chrono>
#include <string>

/// Durations as the player reads them, in at most `precision` units from the largest that is not 0.
namespace Kto::Toolbox::TimeSpanExtensions {

using TimeSpan = std::chrono::duration<double>;

/// "1w 3d 0h", and nothing at all for less than a second.
ShortText ToText(TimeSpan duration, int precision);
/// "10d3h", and "0s" for less than a second.
ShortText ToTimerText(TimeSpan duration, int precision = 2);
/// A countdown: "1h 0m 1s" above an hour, "60m 0s" up to it, and "0m 0s" for a time that is past.
ShortText ToCountdownText(std::chrono::seconds remaining);

} // namespace Kto::Toolbox::TimeSpanExtensions
