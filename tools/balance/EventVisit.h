#pragma once

#include "Career.h"
#include "app/Prelude.h"
#include "missions/MissionEnums.h"
#include "shop/catalogue/Product.h"

// clang-format off
namespace App { class IRoadUnlocks; struct FeatureDatabase; }
namespace Events { class RewardedMeterService; }
namespace Events::SeasonPass { class SeasonPassService; }
namespace Shop { class RewardGrant; }
// clang-format on

namespace Balance {

/// What a daily player does with the live events at a sitting: watches a few of the rewarded meter's ads and claims the
/// milestones that it reaches, claims the season's daily chest, draws the missions anew whose period is over, claims
/// those that are done (doubled by an ad, as the list offers), starts the next round of a list that is all claimed, and
/// claims the season's free levels.
class EventVisit : public Object {
public:
    static constexpr int MeterAdsASitting = 2;

    EventVisit();
    ~EventVisit() override;

    /// Returns what is news: the last level of a season, once for each season, whose progress `seen` keeps.
    std::vector<std::string> Visit(Seen& seen);

private:
    void FillMeter();
    void ClaimDailyChest();
    void ClaimMissions();
    void RotateIfDue(Missions::MissionType type);
    void Repopulate(Missions::MissionType type);
    void ClaimLevels();
    std::optional<std::string> NoteProgress(Seen& seen) const;
    void Grant(const Shop::Reward& reward, const std::string& placement);

    /// Made with the first meter event of the run, if any.
    Inject<Events::RewardedMeterService> _meter{this, WhileBound};
    Inject<App::IRoadUnlocks> _unlocks{this};
    Inject<const App::FeatureDatabase> _features{this};
    Ref<Events::SeasonPass::SeasonPassService> _season;
    Owned<Shop::RewardGrant> _grant;
};

} // namespace Balance
