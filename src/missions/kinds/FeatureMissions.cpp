/*
 * Names the feature that `IsAvailable` looks up on the trophy road for each kind; the lucky spin
 * opens with the shop.
 */
#include "missions/kinds/FeatureMissions.h"

namespace Missions {

const App::FeatureData* PlayChallengeGameMission::GetFeature(const App::FeatureDatabase& features) const {
    return features.Challenges;
}

const App::FeatureData* WinChallengeGameMission::GetFeature(const App::FeatureDatabase& features) const {
    return features.Challenges;
}

const App::FeatureData* SpinLuckySpinMission::GetFeature(const App::FeatureDatabase& features) const {
    return features.Shop;
}

} // namespace Missions
