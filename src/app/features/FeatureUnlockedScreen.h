/*
 * Declares a screen whose parameter is a pointer to a feature, so the feature must stay valid
 * while the screen opens.
 */
#pragma once

#include "app/features/FeatureData.h"
#include "app/features/UnlockedScreen.h"
#include "content/analytics/AnalyticService.h"

namespace App {

/// Celebrates a newly unlocked feature: "screens/FeatureUnlocked".
class FeatureUnlockedScreen : public UnlockedScreenWith<const FeatureData*> {
    void OnOpened() override;

    Inject<Content::AnalyticService> _analyticService{this};

    DESCRIBE(FeatureUnlockedScreen, (UnlockedScreen))
};

} // namespace App
