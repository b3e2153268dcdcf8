#pragma once

#include <span>
#include <string>
#include <vector>

namespace Standins::Backend {
struct CalendarEntry;
}

namespace Composition {

/// The live events that ship with the local backend, held to the shop and the road: no daily offer may cost more than
/// the shop asks for the same thing, and no timed challenge may offer a cosmetic that every player owns by the time
/// they may enter it.
void CheckCalendarTables(std::vector<std::string>& problems);
/// The same for entries in hand.
void CheckCalendarEntries(std::vector<std::string>& problems,
                          std::span<const Standins::Backend::CalendarEntry> entries);

} // namespace Composition
