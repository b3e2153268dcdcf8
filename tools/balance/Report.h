#pragma once

#include "Career.h"
#include "Ledger.h"

namespace Balance::Report {

/// Everything about one career: what arrived when, each stretch's balances and stats, the longest waits, how each mode
/// went, what was bought, how far each season got, and a last line that sums the career up for comparing seeds.
void Print(std::uint64_t seed, std::span<const MatchReport> reports, const Ledger& ledger, const Seen& seen);

} // namespace Balance::Report
