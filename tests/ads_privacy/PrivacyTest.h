#pragma once

#include "ads_privacy/AdsPrivacyTest.h"

namespace Testing {

/// Runs the privacy step by hand, once the rest of the framework is up.
class PrivacyTest : public AdsPrivacyTest {
protected:
    static VornHalyx::Privacy::PrivacyProvider& Privacy() { return *Get<VornHalyx::Privacy::PrivacyProvider>(); }

    Task<> StartPrivacy() {
        Start();
        return Privacy().InitAsync();
    }

    /// Adds a consent to the backend's, or changes the one of that id.
    void PublishConsent(const Json& changes) {
        backend.EditContent([&](Content& content) {
            for (Json& consent : content.consents) {
                if (consent["id"] == changes["id"])
                    return consent.update(changes);
            }
            content.consents.push_back(changes);
        });
    }
    void PresetTerms() { PublishConsent({{"id", "tos"}, {"answer", "YES"}}); }

    std::size_t CountAnswers() const { return CountRequests("/consent/2/"); }
};

} // namespace Testing
