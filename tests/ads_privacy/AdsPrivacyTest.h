#pragma once

#include "ads_privacy/ads/IAdProvider.h"
#include "ads_privacy/privacy/PrivacyProvider.h"
#include "framework/FrameworkTest.h"
#include "standins/ads/LocalMediationSdk.h"

namespace Testing {

/// The framework's fixture, with the ad service and the stand-in SDK at hand.
class AdsPrivacyTest : public FrameworkTest {
protected:
    static Ads::IAdProvider& Ad() { return *Get<Ads::IAdProvider>(); }
    static Standins::LocalMediationSdk& Sdk() { return *Get<Standins::LocalMediationSdk>(); }

    static bool IsShown(std::string_view component) { return !UiQuery::FindByComponent(component).empty(); }
    bool WaitFor(std::string_view component) {
        return RunUntil([=] { return IsShown(component); });
    }
    /// Waits until there is such a button, presses it, and lets its dialog leave.
    void Answer(std::string_view buttonId) {
        ASSERT_TRUE(RunUntil([=] { return !UiQuery::FindById(buttonId).empty(); })) << buttonId;
        Press(buttonId);
        RunFor(0.5);
    }
};

} // namespace Testing
