#pragma once

#include "content/liveops/EventConfig.h"

namespace Content::LiveOps {

/// What every live event of a calendar keeps, whatever its feature: checked by `--check-data` for the shipped calendar
/// and by the calendar client for every event from the backend, so that a feature is only ever handed an event that
/// its own rules (`EventConfig::CheckContent`) have passed. An event that breaks one is refused whole.
struct LiveEventLimits {
    static constexpr std::size_t MaxIdLength = 64;
    static constexpr std::size_t MaxNameLength = 128;
    /// The shipped season of 30 levels is under 5 KiB; everything kept of an event is written at every commit.
    static constexpr std::size_t MaxConfigBytes = 24 << 10;
    /// Seconds since the epoch, as the calendar's 32-bit times hold them.
    static constexpr std::int64_t LatestTime = std::numeric_limits<std::int32_t>::max();
    /// The longest shipped event runs for four weeks.
    static constexpr std::int64_t MaxDuration = 400 * 86'400;
    /// The most of anything that one reward of a live event gives, as the shop's products allow.
    static constexpr std::int64_t MaxAmount = 1'000'000;
};

/// The one reader of an event's content: the object in its `config`, or the object in the text that the backend may
/// send instead (bounded before it is parsed); null when it has none. Throws `DataError` for anything else.
Json ReadEventContent(const Json& config);

/// "the live event 'id'", with an id that cannot be trusted made fit to print.
std::string DescribeLiveEvent(const EventData& calendarEvent);

/// Registers the rules with the calendar's records, for every event config that the live-ops defaults list.
void AddLiveEventRules();

} // namespace Content::LiveOps
