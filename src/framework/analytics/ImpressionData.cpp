/*
 * Sorts impressions by searching the network's format text for a word, ignoring case. The checks
 * are not exclusive: "Rewarded Interstitial" passes both IsInterstitial and IsRewarded.
 */
#include "framework/analytics/ImpressionData.h"

#include <boost/algorithm/string/predicate.hpp>

namespace VornGames::Framework::Analytics {

bool ImpressionData::IsBanner() const {
    return boost::icontains(ADType, "banner") || boost::icontains(ADType, "leader");
}

bool ImpressionData::IsInterstitial() const {
    return boost::icontains(ADType, "inter");
}

bool ImpressionData::IsRewarded() const {
    return boost::icontains(ADType, "rewarded");
}

} // namespace VornGames::Framework::Analytics
