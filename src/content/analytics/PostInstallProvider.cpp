/*
 * Adds up ad revenue in the preferences and, when the project's context changes to the main one,
 * compares the player's trophies and that revenue with today's milestones. Both comparisons go
 * through one routine, which differs only in the list, the value, the name prefix and the
 * preference key. That key holds the position of the last milestone reported, which keeps one from
 * being reported twice.
 */
#include "content/analytics/PostInstallProvider.h"

#include "backend/library/session/Session.h"
#include "engine/platform/storage/Preferences.h"
#include "framework/analytics/IVornAnalyticsProvider.h"
#include "framework/logging/VornLog.h"

#include <charconv>

namespace Content {

using namespace VornGames::Framework;
using Common::VornLog::Log;

namespace {

constexpr const char* Tag = "PostInstallProvider";
constexpr std::int64_t SecondsADay = 86'400;

} // namespace

void PostInstallProvider::OnReady() {
    _projectInfo->ContextChanged.Subscribe(this, &PostInstallProvider::OnContextChanged);
    // A framework without analytics has nowhere to report to.
    if (const auto& analytics = _gateway->Services.VornAnalytics)
        analytics->OnImpressionTracked.Subscribe(this, &PostInstallProvider::OnImpressionTracked);
}

void PostInstallProvider::OnImpressionTracked(const Analytics::ImpressionData& impression) {
    Preferences& preferences = System<Preferences>();
    // The sum is kept in the preferences and not in a field, so the revenue check reads the same
    // total and this handler can be static.
    preferences.SetFloat(TotalRevenueFromAdsKey,
                         preferences.GetFloat(TotalRevenueFromAdsKey) + static_cast<float>(impression.Revenue));
}

void PostInstallProvider::OnContextChanged() const {
    // Days are counted on the backend's side of attribution; without its time there is nothing to compare with.
    if (Halyx::Session::GetTime() == 0 || _projectInfo->ContextType != ContextType::Main ||
        !_gateway->Services.VornAnalytics)
        return;
    // Has to stay behind the checks above: counting the days uses the analytics service without
    // testing it for null.
    TrackTrophyMilestone();
    TrackRevenueMilestone();
}

void PostInstallProvider::TrackTrophyMilestone() const {
    TrackMilestone(_configs->GetData().trophyMilestones, LastReachedTrophyMilestoneKey,
                   _currencySave->GetValue(_currencyDatabase->Trophy()->Uid), "trophy");
}

void PostInstallProvider::TrackRevenueMilestone() const {
    TrackMilestone(_configs->GetData().revenueMilestones, LastReachedRevenueMilestoneKey,
                   System<Preferences>().GetFloat(TotalRevenueFromAdsKey), "revenue");
}

// Needs the analytics service to be present. Partial days are dropped: 180,000 seconds after the
// first start gives 180,000 / 86,400, which is day 2.
int PostInstallProvider::GetCurrentDay() const {
    const std::string firstOpen = _gateway->Services.VornAnalytics->GetFirstOpenTime();
    std::int64_t firstOpenTime = 0;
    // Text that does not begin with a number leaves the 0 in place, and the days are then counted
    // from 1970.
    std::from_chars(firstOpen.data(), firstOpen.data() + firstOpen.size(), firstOpenTime);
    return static_cast<int>((Clock::GetUnixTime() - firstOpenTime) / SecondsADay);
}

void PostInstallProvider::TrackMilestone(const std::vector<PostInstallMilestone>& milestones, const char* key,
                                         float value, std::string_view prefix) const {
    const int today = GetCurrentDay();
    // Only the exact day matches, and the first entry for it is taken; a day without an entry
    // reports nothing.
    const auto milestone = std::ranges::find(milestones, today, &PostInstallMilestone::day);
    if (milestone == milestones.end())
        return;
    // Reaching the value exactly is enough.
    if (value < milestone->value) {
        Log(Tag, "{} does not reach {}", prefix, milestone->value);
        return;
    }
    const int position = static_cast<int>(milestone - milestones.begin());
    Preferences& preferences = System<Preferences>();
    // The default of -1 lies below position 0, so the first milestone can still be reported. With
    // 1 stored, position 1 is skipped and position 2 goes out. Positions refer to the configured
    // order, so reordering the list changes what a stored number means.
    if (preferences.GetInt(key, -1) >= position)
        return;
    preferences.SetInt(key, position);
    // A revenue milestone of 0.5 on day 1 becomes "revenue_d1_0.5".
    const std::string eventName = fmt::format("{}_d{}_{}", prefix, milestone->day, milestone->value);
    _gateway->Services.VornAnalytics->LogPostInstallEvent(eventName);
    Log(Tag, eventName);
}

} // namespace Content
