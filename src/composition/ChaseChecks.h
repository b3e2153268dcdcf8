#pragma once

#include <span>
#include <string>
#include <vector>

// clang-format off
namespace App { struct LuckySpinPack; }
namespace Standins::Backend { struct CalendarEntry; }
// clang-format on

namespace Composition {

/// What a lucky spin pack is played for is never given away whole: not its showcase nor any cosmetic of its rarest
/// tier, by the trophy road, a level of the season pass (free or premium), the prize path of a timed challenge (the
/// calendar's or the challenge's own), that of a permanent challenge, or as the stand-in for a cosmetic that the
/// player has.
void CheckChaseTables(std::vector<std::string>& problems);
/// The same for packs and calendar entries in hand, against the installed road and challenges.
void CheckChase(std::vector<std::string>& problems, std::span<const App::LuckySpinPack> packs,
                std::span<const Standins::Backend::CalendarEntry> entries);

} // namespace Composition
