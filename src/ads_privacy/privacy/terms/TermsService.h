#pragma once

#include "ads_privacy/privacy/common/DialogFactory.h"
#include "ads_privacy/privacy/consents/IConsentsService.h"
#include "ads_privacy/privacy/terms/TosDialog.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// Sees to it that the terms of service are accepted before the game begins.
class TermsService : public Object {
public:
    TermsService(Ref<IConsentsService> consents, Ref<DialogFactory<Halyx::TosDialog>> dialogFactory)
        : _consents(std::move(consents)), _dialogFactory(std::move(dialogFactory)) {}

    /// Waits for the player without a limit.
    Task<> StartAsync();
    void RedirectToTermsOfService() const;

private:
    Ref<IConsentsService> _consents;
    Ref<DialogFactory<Halyx::TosDialog>> _dialogFactory;
    bool _areTermsAccepted = false;
};

} // namespace VornGames::Framework::VornHalyx::Privacy
