#pragma once

#include "framework/settings/VornFrameworkSettings.h"
#include "framework/settings/tools/VornCsvParser.h"

/// Fills the settings from a keys table, whose rows are of the types "Mobile Ads", "Analytics", "Mediation" and
/// "Attribution". Of two rows for the same thing and platform, the first counts.
namespace VornGames::Framework::SettingsImport {

/// The SDKs' keys and the ad units. What the table has no rows for stays as it is.
void ParseFromCsv(VornFrameworkSettings& settings, std::string_view table);

/// The table has the milestones' ids, but not their days or levels: each keeps that of the milestone in its place.
void SetDayIndexEvents(VornFrameworkSettings& settings, const std::vector<GameKeysData>& rows);
void SetReachLevelEvents(VornFrameworkSettings& settings, const std::vector<GameKeysData>& rows);

/// The reach-level milestones in the form that is easiest to write by hand.
struct ReachLevelEventsData {
    struct ReachLevelEventData {
        int levelIndex = 0;
        std::string ios;
        std::string android;

        DESCRIBE(ReachLevelEventData, (), levelIndex, ios, android)
    };

    std::vector<ReachLevelEventData> reachLevelEventData;

    std::vector<ReachLevelEvent> GetReachLevelData() const;

    DESCRIBE(ReachLevelEventsData, (), reachLevelEventData)
};

} // namespace VornGames::Framework::SettingsImport
