/*
 * Turns a mission's state and epoch times into the strings and numbers that the mission lists
 * show. The functions keep no state of their own. Titles and progress go through the same number
 * format, so a target reads alike in both.
 */
#include "missions/screens/MissionTexts.h"

#include "app/meta/NumberUtils.h"
#include "missions/MissionCapabilities.h"
#include "missions/MissionData.h"

namespace Missions::UI::MissionTexts {
namespace {

constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// Starts with Sunday because weekday::c_encoding() gives 0 for it.
constexpr std::array<std::string_view, 7> WeekdayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that itself contains `from` is
    // not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// "RRGGBB": the rich text's colour tag takes no alpha here.
std::string ToRgb(Color color) {
    return color.ToHex().substr(1, 6);
}

} // namespace

std::string GetTitle(const MissionBase& mission, Color equipColor) {
    const MissionData* data = mission.GetMissionData();
    if (!data)
        return {};
    const float target = mission.TargetValue();
    std::string title = data->Title(target);
    ReplaceAll(title, "{0}", App::NumberUtils::FormatNumber(target));
    if (const auto* equip = dynamic_cast<const IEquipRequired*>(&mission))
        ReplaceAll(title, "{1}", fmt::format("<color=#{}>{}</color>", ToRgb(equipColor), equip->EquipName()));
    return title;
}

std::string GetProgress(const MissionBase& mission) {
    return fmt::format("{}/{}", App::NumberUtils::FormatNumber(mission.CurrentValue()),
                       App::NumberUtils::FormatNumber(mission.TargetValue()));
}

float GetBarProgress(const MissionBase& mission) {
    const float progress = mission.TargetValue() > 0 ? mission.Progress() : 1.0F;
    // std::clamp would let NaN through, so a ratio that is not finite is caught first and drawn as
    // full.
    return std::isfinite(progress) ? std::clamp(progress, 0.0F, 1.0F) : 1.0F;
}

std::string GetEndDate(std::int64_t epochSeconds) {
    using namespace std::chrono;
    // Flooring, unlike truncating, also gets times before 1970 right: -1 falls on 31 December
    // 1969.
    const sys_days day = floor<days>(sys_seconds{seconds{epochSeconds}});
    const year_month_day date{day};
    return fmt::format("{} {} {} {}", static_cast<unsigned>(date.day()),
                       MonthNames.at(static_cast<unsigned>(date.month()) - 1), static_cast<int>(date.year()),
                       WeekdayNames.at(weekday{day}.c_encoding()));
}

std::int64_t GetRemainingSeconds(std::int64_t now, std::int64_t end, std::int64_t seasonEnd) {
    const std::int64_t remaining = end - now;
    if (remaining < 0)
        return 0;
    // With now 100, end 500 and season end 300 this gives 200. With a season end of 90 the smaller
    // value is -10, which becomes 0.
    return std::max<std::int64_t>(std::min(remaining, seasonEnd - now), 0);
}

} // namespace Missions::UI::MissionTexts
