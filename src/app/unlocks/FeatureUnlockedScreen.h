/*
 * Ties the common announcement to a feature: the base class brings the widgets and the closing,
 * this one the analytics and the content.
 */
#pragma once

#include "app/analytics/AnalyticService.h"
#include "app/features/FeatureData.h"
#include "app/unlocks/UnlockedScreen.h"

namespace App {

/// Celebrates a newly unlocked feature: "screens/FeatureUnlocked".
class FeatureUnlockedScreen : public UnlockedScreenWith<const FeatureData*> {
    void OnOpened() override;

    Inject<App::AnalyticService> _analyticService{this};

    DESCRIBE(FeatureUnlockedScreen, (UnlockedScreen))
};

} // namespace App
