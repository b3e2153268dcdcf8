#pragma once

#include "ads_privacy/privacy/consents/Consents.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// The player's consents, for the flows that ask for them.
class IConsentsService {
public:
    virtual ~IConsentsService() = default;

    /// Reads the list with the current session. Fails only for want of a session, or of any answer in half a minute.
    virtual Task<> StartAsync() = 0;
    /// A read that fails is logged, and leaves the list as it was.
    virtual Task<> RefreshAsync() = 0;
    virtual void Dispose() = 0;

    virtual bool IsFeatureEligible(Halyx::Consents::Fev feature) const = 0;
    virtual bool IsAgeCheckRequired() const = 0;
    virtual std::optional<Halyx::Consent> GetConsent(std::string_view consentId) const = 0;
    /// Opens the link of one section in the browser, if there is such a link.
    virtual void OpenSection(std::string_view consentId, std::string_view sectionId) const = 0;

    virtual Task<> UpdateAnswerAsync(std::string consentId, Halyx::Consents::Answer answer) = 0;
    virtual Task<> SetPlayerAgeAsync(int age) = 0;
};

} // namespace VornGames::Framework::VornHalyx::Privacy
