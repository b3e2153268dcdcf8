#pragma once

#include "ads_privacy/privacy/erasure/Eraser.h"
#include "ads_privacy/privacy/tracking/TrackingAuthorization.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// What the game may ask about, and do for, the player's privacy once the start-up has put its questions.
class IPrivacyProvider {
public:
    virtual ~IPrivacyProvider() = default;

    /// Schedules the erasure of the player's data, and shows the notice from which it can be cancelled.
    virtual Task<Halyx::Eraser::Erasure> RequestErasureAsync() = 0;
    virtual Task<bool> IsErasureRequested() = 0;
    /// In the browser. Throws while the player is not logged in.
    virtual void ShowPrivacyPage() = 0;

    /// Whether to offer a button that reopens the player's advertising choices.
    virtual bool IsOptionsDialogRequired() const = 0;
    virtual Task<> OnShowOptionsDialogButtonClicked() = 0;

    virtual bool IsPersonalizedOffersAllowed() const = 0;
    virtual Halyx::TrackingAuthorization::Status GetTrackingStatus() const = 0;
    virtual bool IsPaymentServicesActApplicable() const = 0;
};

} // namespace VornGames::Framework::VornHalyx::Privacy
