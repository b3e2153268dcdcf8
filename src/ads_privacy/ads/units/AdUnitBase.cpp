/*
 * Holds what ad units share for clicks, impressions and teardown. Destroy calls the virtual
 * UnregisterEvents, so a derived unit can drop its own subscriptions before the events here are
 * cleared.
 */
#include "ads_privacy/ads/units/AdUnitBase.h"

#include <boost/algorithm/string/case_conv.hpp>

namespace VornGames::Framework::Ads {

void AdUnitBase::Destroy() {
    Log("Destroy");
    UnregisterEvents();
}

void AdUnitBase::OnAdClickedCallback() {
    Log("OnAdClickedCallback");
    OnAdClicked.Raise();
}

void AdUnitBase::UnregisterEvents() {
    Log("UnregisterEvents");
    OnAdClicked.Clear();
    OnAdFailed.Clear();
}

Analytics::ImpressionData AdUnitBase::DescribeImpression() const {
    // Lower-cases a copy: "AbC" is reported as "abc", and the setup keeps its spelling.
    return {.MediationType = boost::to_lower_copy(_setup.mediation), .Placement = _placement};
}

} // namespace VornGames::Framework::Ads
