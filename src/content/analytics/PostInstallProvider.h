#pragma once

#include "app/economy/CurrencyDatabase.h"
#include "app/shell/state/ProjectInfo.h"
#include "content/analytics/PostInstallConfigs.h"
#include "core/currency/CurrencySave.h"
#include "framework/analytics/ImpressionData.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Content {

/// Tells attribution, once each, that a player has reached a number of trophies or of ad revenue on a given day after
/// installing. It looks whenever the menu opens, so a day without a visit to the menu misses its milestone.
class PostInstallProvider : public Object, public IInjectionReady {
public:
    static constexpr const char* TotalRevenueFromAdsKey = "total_revenue_from_ads";
    static constexpr const char* LastReachedTrophyMilestoneKey = "last_reached_trophy_milestone_index";
    static constexpr const char* LastReachedRevenueMilestoneKey = "last_reached_revenue_milestone_index";

    void OnReady() override;

    void TrackTrophyMilestone() const;
    void TrackRevenueMilestone() const;
    /// Whole days since the first start.
    int GetCurrentDay() const;

private:
    void OnContextChanged() const;
    static void OnImpressionTracked(const VornGames::Framework::Analytics::ImpressionData& impression);
    void TrackMilestone(const std::vector<PostInstallMilestone>& milestones, const char* key, float value,
                        std::string_view prefix) const;

    Inject<PostInstallConfigs> _configs{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<ProjectInfo> _projectInfo{this};
};

} // namespace Content
