#pragma once

#include <cstdint>

namespace Playtest {

/// How often this thread has allocated so far. Under the address sanitizer the C libraries' allocations count too.
std::int64_t CountAllocations();

} // namespace Playtest
