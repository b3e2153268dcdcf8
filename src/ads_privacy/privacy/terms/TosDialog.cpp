/*
 * Fetches the terms of service from the backend, asks the player to accept them and posts the
 * acceptance. `InitializeAsync` fills `_terms`, which `ShowAsync` needs; both return the state
 * worked out from the answer stored there. A failed fetch throws, whereas a post that fails with a
 * consents error is only logged.
 */
#include "ads_privacy/privacy/terms/TosDialog.h"

#include "ads_privacy/privacy/common/GdprEvent.h"
#include "backend/HalyxException.h"
#include "backend/library/core/Browser.h"

namespace Halyx {
namespace {

using VornGames::Framework::VornHalyx::CallAsync;
using VornGames::Framework::VornHalyx::HalyxException;

constexpr Logger Out{"TosDialog"};

} // namespace

Task<TosDialog::TosState> TosDialog::InitializeAsync() {
    // Terms once read are kept, so a second call returns the current state without asking the
    // backend.
    if (_terms)
        co_return GetTosState();
    try {
        _terms = ReadTerms(co_await CallAsync<ConsentList>(
            [this](auto onSuccess, auto onError) { _consents->GetConsents(_locale, onSuccess, onError); }));
    } catch (const HalyxException<Consents::ErrorCode>& error) {
        // Callers can tell a network failure from the rest; other codes are merged into
        // `OtherError`.
        const bool isNetwork = error.ErrorCode == Consents::ErrorCode::NetworkError;
        throw HalyxException{isNetwork ? ErrorCode::NetworkError : ErrorCode::OtherError, error.what()};
    }
    if (!_terms)
        throw HalyxException{ErrorCode::OtherError, "Missing or invalid tos consent!"};
    co_return GetTosState();
}

Task<TosDialog::TosState> TosDialog::ShowAsync() {
    if (!_terms) {
        Out.Error("Attempt to show without prior init");
        co_return TosState::TosStateUnknown;
    }

    // The callback takes a copy that shares its state with this one, so completing it resumes the
    // await below.
    const TaskSource<bool> answer;
    _dialogs->Confirm(_terms->Title, _terms->Body, _terms->ButtonAccept, _terms->ButtonTos,
                      {this, [answer](bool isAccepted) { answer.Complete(isAccepted); }});
    LogGdprEvent("tos_dialog_shown", {{"locale", _locale}});
    // A false answer opens the terms in the browser and leaves the stored answer as it was, so the
    // caller has to show the dialog again.
    if (co_await answer.GetTask()) {
        co_await Accept();
    } else {
        LogGdprEvent("tos_dialog_url_opened");
        Browser::Open(_terms->UrlTos);
    }
    co_return GetTosState();
}

TosDialog::TosState TosDialog::GetTosState() const {
    if (!_terms)
        return TosState::TosStateUnknown;
    // `No` and `NotAnswered` both give `TosStateNotAccepted`.
    return _terms->Answer == Consents::Answer::Yes ? TosState::TosStateAccepted : TosState::TosStateNotAccepted;
}

std::optional<TosDialog::TosIdentifiers> TosDialog::ReadTerms(const ConsentList& consents) {
    const Consent consent = FindConsent(consents, TosId).value_or(Consent{});
    const TosIdentifiers terms{.Title = consent.GetSection("title").Text,
                               .Body = consent.GetSection("body").Text,
                               .ButtonTos = consent.GetSection(TosButtonLinkSectionId).Text,
                               .UrlTos = consent.GetSectionUrl(TosButtonLinkSectionId),
                               .ButtonAccept = consent.GetSection("button-accept").Text,
                               .Version = consent.Version,
                               .Answer = consent.Answer};
    // One blank text or link rejects the whole consent, as the dialog needs each of them. Version
    // and answer are not checked.
    if (terms.Title.empty() || terms.Body.empty() || terms.ButtonTos.empty() || terms.UrlTos.empty() ||
        terms.ButtonAccept.empty())
        return std::nullopt;
    return terms;
}

Task<> TosDialog::Accept() {
    // The player has accepted, whether or not the backend gets to hear of it.
    _terms->Answer = Consents::Answer::Yes;
    LogGdprEvent("tos_dialog_accepted");
    try {
        co_await CallAsync<ConsentList>([this](auto onSuccess, auto onError) {
            // The version ties the acceptance to the terms that were shown.
            _consents->UpdateAnswer({TosId, _terms->Version}, onSuccess, onError);
        });
    } catch (const HalyxException<Consents::ErrorCode>& error) {
        Out.Warning("Failed to update answer: {}", error.what());
    }
}

} // namespace Halyx
