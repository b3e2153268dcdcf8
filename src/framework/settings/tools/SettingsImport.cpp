/*
 * Turns the rows of a keys table into settings, by matching words in their type and data.
 * `ParseFromCsv` parses the table once and hands the same rows to each section, where `Select`
 * narrows them and `Import` writes what is left to one setting. The milestone setters take rows
 * that are already parsed, and group them by name before each group is imported.
 */
#include "framework/settings/tools/SettingsImport.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <ranges>

namespace VornGames::Framework::SettingsImport {
namespace {

using Common::VornPlatformSpecificString;
using Rows = std::vector<GameKeysData>;

// Takes the rows by value, so the caller's table stays whole for the next selection. Matching is
// case-sensitive and by substring, so a cell may hold more than the wanted words.
Rows Select(Rows rows, std::string_view type, std::string_view data = "") {
    std::erase_if(rows, [&](const GameKeysData& row) {
        return !boost::contains(row.Type, type) || !boost::contains(row.Data, data);
    });
    return rows;
}

void Import(const Rows& rows, VornPlatformSpecificString& setting) {
    if (rows.empty())
        return;
    // The reset covers the whole setting, so a table with only an Android row does not keep an
    // earlier iOS value.
    setting = {};
    // Runs from last to first so that the first row wins: of Android rows A and B, B is set first
    // and A then replaces it.
    for (const GameKeysData& row : std::views::reverse(rows))
        setting.SetValue(boost::trim_copy(row.Value), row.Platform);
}

void ParseAnalytics(const Rows& rows, AnalyticsSdkKeys& keys) {
    Import(Select(rows, "Analytics", "Game Key"), keys.GameKey);
    Import(Select(rows, "Analytics", "Secret Key"), keys.SecretKey);
}

void ParseMediationSdkKeys(const Rows& rows, VornFrameworkSettings& settings) {
    // This key is one string for both platforms, so the first row is taken whatever its platform.
    if (const Rows keys = Select(rows, "Mediation", "SDK Key"); !keys.empty())
        settings.MediationSdkKey = boost::trim_copy(keys.front().Value);
    AdUnitDetails& units = settings.MediationSdkAdUnits;
    Import(Select(rows, "Mediation", "Banner"), units.BannerAdUnit);
    Import(Select(rows, "Mediation", "Interstitial"), units.InterstitialAdUnit);
    Import(Select(rows, "Mediation", "Rewarded"), units.RewardedVideoAdUnit);
    Import(Select(rows, "Mediation", "AppOpen"), units.AppOpenAdUnit);
}

template <class Milestone>
void ImportMilestones(const Rows& rows, std::string_view prefix, std::vector<Milestone>& milestones) {
    // Rows that share a name, such as the iOS and the Android one, land in one group and so fill
    // one milestone.
    OrderedMap<std::string, Rows> groups;
    for (const GameKeysData& row : Select(rows, "Attribution")) {
        if (row.Data.starts_with(prefix))
            groups[row.Data].push_back(row);
    }
    // Resizing keeps the milestones at the front, of which only `EventId` then changes. With five
    // milestones and three groups the last two are dropped; with seven groups, two are added with
    // default values.
    milestones.resize(groups.size());
    auto milestone = milestones.begin();
    for (const auto& [name, group] : groups)
        Import(group, milestone++->EventId);
}

} // namespace

void ParseFromCsv(VornFrameworkSettings& settings, std::string_view table) {
    // A `DataError` thrown here passes to the caller before any setting has changed.
    const Rows rows = VornCsvParser::Parse(table);
    if (rows.empty()) {
        Log::Error("[VornFramework] Csv parse result is empty!");
        return;
    }
    Log::Info("[VornFramework] Csv parse is successful!");
    Import(Select(rows, "Mobile Ads"), settings.MobileAdsApplicationId);
    ParseAnalytics(rows, settings.AnalyticsSdkKeys);
    ParseMediationSdkKeys(rows, settings);
}

void SetDayIndexEvents(VornFrameworkSettings& settings, const Rows& rows) {
    ImportMilestones(rows, "appopen_", settings.ReachDayEvents);
}

void SetReachLevelEvents(VornFrameworkSettings& settings, const Rows& rows) {
    ImportMilestones(rows, "vornevent_", settings.ReachLevelEvents);
}

std::vector<ReachLevelEvent> ReachLevelEventsData::GetReachLevelData() const {
    std::vector<ReachLevelEvent> events;
    events.reserve(reachLevelEventData.size());
    for (const ReachLevelEventData& entry : reachLevelEventData)
        events.push_back({entry.levelIndex, {entry.ios, entry.android}});
    return events;
}

} // namespace VornGames::Framework::SettingsImport
