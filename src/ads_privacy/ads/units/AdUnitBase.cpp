#include "ads_privacy/ads/units/AdUnitBase.h"

#include "framework/common/Text.h"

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
    return {.MediationType = Common::ToLower(_setup.mediation), .Placement = _placement};
}

} // namespace VornGames::Framework::Ads
