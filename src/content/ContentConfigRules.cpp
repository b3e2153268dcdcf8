/*
 * Checks the live events' configuration and the post-install milestones, and hands those checks to
 * ConfigRules under the data type that each one reads. A check returns nothing: it reports through
 * TableCheck::Require, which takes the condition that has to hold and the message for when it does
 * not. AddContentConfigRules is the way in, and adds the live event rules as well.
 */
#include "content/ContentConfigRules.h"

#include "content/analytics/PostInstallConfigs.h"
#include "content/liveops/LiveEventRules.h"
#include "content/liveops/LiveOpsConfig.h"
#include "framework/configs/ConfigRules.h"

namespace Content {
namespace {

using VornGames::Framework::Configs::ConfigRules;

/// An id goes into the address of a request, so it keeps to letters, digits, '_' and '-'.
bool IsPlainId(const std::string& id) {
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // outside ASCII can be.
    const auto isPlain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; };
    return !id.empty() && id.size() <= 64 && std::ranges::all_of(id, isPlain);
}

void CheckLiveOpsConfig(const TableCheck& check, const LiveOps::LiveOpsConfigData& config) {
    constexpr int MaxCalendars = 16;
    check.Require(config.earlyEventTimeGapDays >= 0 && config.earlyEventTimeGapDays <= 365,
                  "an event can be handed over 0 to 365 days early");
    check.Require(!config.calendarIds.empty() && std::ssize(config.calendarIds) <= MaxCalendars,
                  "there have to be 1 to {} calendars", MaxCalendars);
    for (const std::string& id : config.calendarIds)
        check.Require(IsPlainId(id), "the calendar id '{}' is not of letters, digits, '_' and '-'", id);
}

void CheckMilestones(const TableCheck& check, const std::vector<PostInstallMilestone>& milestones, const char* kind) {
    constexpr int MaxDay = 3650;
    for (std::size_t index = 0; index < milestones.size(); ++index) {
        const PostInstallMilestone& milestone = milestones[index];
        // Infinity passes the test for 0 or more, so std::isfinite is what turns it down; NaN
        // fails both.
        check.Require(milestone.day >= 0 && milestone.day <= MaxDay && milestone.value >= 0 &&
                          std::isfinite(milestone.value),
                      "a {} milestone has to fall on day 0 to {}, with a value of 0 or more", kind, MaxDay);
        // Equal days are allowed: 1, 3, 3 passes, while 1, 3, 2 fails at index 2. The first
        // milestone has no neighbour to be compared with.
        if (index > 0)
            check.Require(milestone.day >= milestones[index - 1].day, "the {} milestones have to come in order", kind);
    }
}

void CheckPostInstallConfig(const TableCheck& check, const PostInstallConfigData& config) {
    CheckMilestones(check, config.trophyMilestones, "trophy");
    CheckMilestones(check, config.revenueMilestones, "revenue");
}

} // namespace

void AddContentConfigRules() {
    ConfigRules<LiveOps::LiveOpsConfigData>::Add(CheckLiveOpsConfig);
    ConfigRules<PostInstallConfigData>::Add(CheckPostInstallConfig);
    LiveOps::AddLiveEventRules();
}

} // namespace Content
