#include "ads_privacy/privacy/terms/TermsService.h"

namespace VornGames::Framework::VornHalyx::Privacy {

using Halyx::TosDialog;

Task<> TermsService::StartAsync() {
    constexpr auto Accepted = TosDialog::TosState::TosStateAccepted;
    while (!_areTermsAccepted) {
        const Owned<TosDialog> dialog = _dialogFactory->Create();
        if (co_await dialog->InitializeAsync() == Accepted)
            co_return;
        if (co_await dialog->ShowAsync() == Accepted) {
            _areTermsAccepted = true;
            // The dialog has posted this too. The second post makes up for a first that was lost, and renews the list.
            co_await _consents->UpdateAnswerAsync(TosDialog::TosId, Halyx::Consents::Answer::Yes);
        }
    }
}

void TermsService::RedirectToTermsOfService() const {
    _consents->OpenSection(TosDialog::TosId, TosDialog::TosButtonLinkSectionId);
}

} // namespace VornGames::Framework::VornHalyx::Privacy
