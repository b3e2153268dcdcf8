#pragma once

#include "app/Prelude.h"
#include "shop/catalogue/Product.h"

#include <set>

// clang-format off
namespace Events { class RewardedMeterService; }
namespace Events::SeasonPass { class SeasonPassService; }
namespace Shop { class RewardGrant; }
// clang-format on

namespace Balance {

/// What a daily player does with the live events at a sitting: watches a few of the bonus meter's ads and claims the
/// milestones that it reaches, claims the season's daily chest, the missions that are done (doubled by an ad, as the
/// list offers), starts the next round of a list that is all claimed, and claims the season's free levels.
class EventVisit : public Object {
public:
    static constexpr int MeterAdsASitting = 2;

    EventVisit();
    ~EventVisit() override;

    /// Returns what is news: the last level of a season, once for each season, which `finished` remembers.
    std::vector<std::string> Visit(std::set<std::string>& finished);

private:
    void FillMeter();
    void ClaimDailyChest();
    void ClaimMissions();
    void ClaimLevels();
    std::optional<std::string> NoteFinished(std::set<std::string>& finished) const;
    void Grant(const Shop::Reward& reward, const std::string& placement);

    Inject<Events::RewardedMeterService> _meter{this};
    Ref<Events::SeasonPass::SeasonPassService> _season;
    Owned<Shop::RewardGrant> _grant;
};

} // namespace Balance
