#pragma once

#include "app/Prelude.h"

namespace Missions {
class MissionBase;
}

/// What the mission lists and rows write, apart from the screen so that it can be checked without one.
namespace Missions::UI::MissionTexts {

/// The definition's title for the mission's target (its form for 1 where it has one), with the target in short form
/// for "{0}" and, for a mission about an item, the item's name in `equipColor` for "{1}".
std::string GetTitle(const MissionBase& mission, Color equipColor);
/// "3/8"; short forms from a thousand on.
std::string GetProgress(const MissionBase& mission);
/// What the bar shows: the progress kept between empty and full, and full for a target of nothing.
float GetBarProgress(const MissionBase& mission);

/// "23 June 2025 Monday", in UTC.
std::string GetEndDate(std::int64_t epochSeconds);
/// The seconds a countdown shows: none once the end is past, and never more than the season has left.
std::int64_t GetRemainingSeconds(std::int64_t now, std::int64_t end, std::int64_t seasonEnd);

} // namespace Missions::UI::MissionTexts
