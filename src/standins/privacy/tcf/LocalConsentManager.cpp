/*
 * Decides whether the player is to be asked for consent, opens the dialog and has the answer
 * saved. The manager holds no copy of the answer: the status is worked out from the store at each
 * call. SetDebugSettings takes effect through the next Initialize, which turns the location and
 * the child flag into _needsConsent, and until then ShowDialog reports an error.
 */
#include "standins/privacy/tcf/LocalConsentManager.h"

#include "backend/library/core/EventQueue.h"
#include "standins/SystemLayer.h"

namespace Standins {

void LocalConsentManager::SetDebugSettings(std::optional<Tcf::DebugSettings> settings) {
    _isConsentLocation = !settings || settings->IsConsentLocation;
    if (settings && settings->ClearData)
        _store->ClearData();
}

void LocalConsentManager::Initialize(bool isChild, Listener listener) {
    _needsConsent = _isConsentLocation && !isChild;
    // For a child where consent applies, the GDPR flag is still set; just the question is dropped.
    _store->SetGdprApplies(_isConsentLocation);
    Halyx::EventQueue::Post({this, [this, listener = std::move(listener)] { listener.onDone(GetStatus(), {}); }});
}

void LocalConsentManager::ShowDialog(bool /*isOptionsDialog*/, Listener listener) {
    const auto show = [this, listener = std::move(listener)] {
        // Checked when the queued event runs, so an Initialize made in the meantime counts.
        if (const Tcf::Result check = CheckDialog(); check.IsSuccess())
            OpenDialog(listener);
        else
            listener.onDone(GetStatus(), check);
    };
    Halyx::EventQueue::Post({this, show});
}

Tcf::Status LocalConsentManager::GetStatus() const {
    if (!_needsConsent)
        return Tcf::Status::Unknown;
    if (!*_needsConsent)
        return Tcf::Status::NotRequired;
    return _store->Load() ? Tcf::Status::Obtained : Tcf::Status::Required;
}

Tcf::Result LocalConsentManager::CheckDialog() const {
    if (!_needsConsent)
        return {Tcf::ErrorCode::NotInitialized, "The consent manager has not been initialized"};
    if (!*_needsConsent)
        return {Tcf::ErrorCode::DialogNotRequired, "This player is not asked for consent"};
    return {};
}

void LocalConsentManager::OpenDialog(const Listener& listener) {
    // One that a restart has left open is taken over.
    if (!_dialog) {
        _dialog = OpenOnSystemLayer<ConsentDialog>("privacy/ConsentDialog");
        _dialog->SetChoices(_store->Load().value_or(TcString{}).purposes);
        // Subscribed ahead of the listener below, whose GetStatus is meant to read the choices
        // saved here.
        _dialog->OnChosen.Subscribe(this, [this](const std::set<int>& purposes) {
            _store->Save({Clock::GetUtcNow(), purposes});
            _dialog = nullptr;
        });
    }
    _dialog->OnChosen.Subscribe(this, [this, listener] { listener.onDone(GetStatus(), {}); });
    listener.onDialogShowing();
}

} // namespace Standins
