/*
 * Takes the consent dialog from set-up to dismissal and tells listeners and the log about it.
 * `InitializeAsync` has to succeed before `ShowDialogAsync` will open anything; both hand the
 * platform a listener and sleep until its report completes a task source. `_isDialogRequested` is
 * held from the request to the close, `_isDialogShowing` only from the platform's opening report.
 * If backups are kept, the choices are synced with the backend during initialization and after a
 * successful show.
 */
#include "ads_privacy/privacy/tcf/library/Consent.h"

#include "ads_privacy/privacy/tcf/library/ConsentLog.h"
#include "backend/library/analytics/Analytics.h"

#include <boost/algorithm/string/case_conv.hpp>

namespace Qelmo::Halyx::TcfConsent {
namespace {

using ::Halyx::Analytics;
using ::Halyx::Consents;

std::string LowerCaseName(auto value) {
    return boost::to_lower_copy(std::string{EnumName(value)});
}

} // namespace

Task<Result> Consent::InitializeAsync(std::optional<DebugSettings> debugSettings) {
    ConsentLog::Info(
        fmt::format("Initializing TCF consent with settings: {0}.", debugSettings ? "DebugSettings" : "Settings"));
    // Cleared first, so a repeat that fails leaves the object uninitialized, and a show during the
    // awaits below is refused.
    _isInitialized = false;
    // Set before `IsChild` and `KeepsBackups` are called, as both read it.
    _debugSettings = debugSettings;
    co_await _helper->InitializeAsync();

    // Asked before the backup is uploaded, which answers the consent.
    const bool isChild = IsChild();
    _interop->SetDebugSettings(_debugSettings);
    if (KeepsBackups())
        co_await _helper->SyncTcfDataAsync();

    const TaskSource<Report> done;
    _interop->Initialize(isChild, MakeListener(done));
    const auto [status, result] = co_await done.GetTask();
    _isInitialized = result.IsSuccess();
    if (_isInitialized)
        ConsentLog::Info("Successfully initialized TCF consent.");
    else
        ConsentLog::Error(fmt::format("Failed to initialize TCF consent: {0}: {1}.", EnumName(result.ErrorCode),
                                      result.ErrorMessage));
    Announce(status);
    co_return result;
}

Task<Result> Consent::ShowDialogAsync(bool isOptionsDialog) {
    if (!_isInitialized) {
        ConsentLog::Error("Failed to show TCF consent dialog because TCF consent has not been initialized.");
        co_return Result{ErrorCode::NotInitialized, "Consent has not been initialized."};
    }
    // Claims the dialog and tests for an earlier claim in one step. A refused call returns without
    // releasing the flag, which belongs to the first.
    if (std::exchange(_isDialogRequested, true)) {
        ConsentLog::Error("Failed to show TCF consent dialog because a dialog is already showing.");
        co_return Result{ErrorCode::DialogAlreadyShowing, "Dialog is already showing"};
    }

    ConsentLog::Info(fmt::format("Showing TCF {} consent dialog.", isOptionsDialog ? "options" : "onboarding"));
    const TaskSource<Report> done;
    _interop->ShowDialog(isOptionsDialog,
                         MakeListener(done, {this, [this, isOptionsDialog] { OnDialogShowing(isOptionsDialog); }}));
    const auto [status, result] = co_await done.GetTask();
    // Comes before the result is looked at, since a failed show must give up the claim too, or
    // each later one would get `DialogAlreadyShowing`.
    OnDialogClosed(isOptionsDialog);
    if (result.IsSuccess()) {
        ConsentLog::Info("Successfully showed and dismissed TCF consent dialog.");
        // The sync is not awaited, so the caller gets the result without waiting for the backend.
        if (KeepsBackups())
            _helper->SyncTcfDataAsync().Forget();
    } else {
        ConsentLog::Error(fmt::format("Failed to show or dismiss TCF consent dialog: {0}: {1}",
                                      EnumName(result.ErrorCode), result.ErrorMessage));
    }
    Announce(status);
    co_return result;
}

Task<Result> Consent::ShowDialogIfRequiredAsync() {
    // If a dialog is already under way, this completes at once, without the error that
    // `ShowDialogAsync` would return.
    return !_isDialogRequested && IsDialogRequired() ? ShowDialogAsync(false) : Task<Result>::Completed();
}

bool Consent::IsDialogRequired() const {
    if (!_isInitialized) {
        ConsentLog::Error("Attempting to check if TCF consent dialog is required before TCF consent is initialized. "
                          "This operation is not supported and might return wrong or invalid information.");
    }
    const Status status = _interop->GetStatus();
    // These two vetoes outrank debug settings and a forced prompt.
    if (status == Status::NotRequired || ConsentsHelper::IsPromptDisabled())
        return false;
    const auto consent = Consents::GetTcfConsent();
    const bool isUnanswered = consent && consent->Answer == Consents::Answer::NotAnswered;
    // With status `Obtained`, no debug settings and no forcing, an answer of `Yes` gives false and
    // `NotAnswered` gives true. A missing consent does not count as unanswered.
    return _debugSettings || status == Status::Required || isUnanswered || ConsentsHelper::IsPromptForced();
}

bool Consent::IsOptionsDialogRequired() const {
    if (!_isInitialized) {
        ConsentLog::Error(
            "Attempting to check if TCF options consent dialog is required before TCF consent is initialized. This "
            "operation is not supported and might return wrong or invalid information.");
    }
    return _interop->IsOptionsDialogRequired();
}

Status Consent::GetStatus() {
    if (!_isInitialized) {
        ConsentLog::Warn("Attempting to access TCF consent status before TCF consent is initialized. This operation is "
                         "supported but might return outdated information.");
    }
    const Status status = _interop->GetStatus();
    Announce(status);
    return status;
}

Interop::Listener Consent::MakeListener(TaskSource<Report> done, Callback<> onDialogShowing) {
    // The lambda holds the same source that the caller awaits, so the one `onDone` report wakes it
    // with status and result together.
    return {std::move(onDialogShowing),
            {this, [done = std::move(done)](Status status, const Result& result) { done.Complete({status, result}); }}};
}

bool Consent::IsChild() const {
    if (_debugSettings)
        return _debugSettings->IsChild;
    const auto consent = Consents::GetTcfConsent();
    // Without a consent the player counts as a child: that gives true, as does `No`, while
    // `NotAnswered` gives false.
    return !consent || consent->Answer == Consents::Answer::No;
}

void Consent::OnDialogShowing(bool isOptionsDialog) {
    if (std::exchange(_isDialogShowing, true))
        return ConsentLog::Error("Failed to notify TCF consent is ready to show again because it is already showing.");
    ConsentLog::Info("Notifying TCF consent dialog is ready to show.");
    DialogShowing.Raise(isOptionsDialog);

    const auto consent = Consents::GetTcfConsent();
    Analytics::LogStatic("sdk_tcf_check_show_consent",
                         {{"consent_answer", consent ? LowerCaseName(consent->Answer) : "unknown"},
                          {"popup_version", consent ? consent->Version : ""},
                          {"cmp_status", LowerCaseName(_lastStatus)},
                          {"consent_shown", true},
                          {"prompt_disabled", ConsentsHelper::IsPromptDisabled()},
                          {"prompt_forced", ConsentsHelper::IsPromptForced()},
                          {"is_options_dialog", isOptionsDialog}});
}

void Consent::OnDialogClosed(bool isOptionsDialog) {
    _isDialogRequested = false;
    // False if the show failed before the platform opened the dialog; then no `DialogDismissed` is
    // raised, as no `DialogShowing` went before it.
    if (std::exchange(_isDialogShowing, false)) {
        ConsentLog::Info("Notifying TCF consent dialog has been dismissed.");
        DialogDismissed.Raise(isOptionsDialog);
    }
    Analytics::LogStatic("sdk_tcf_consent_closed", {{"is_options_dialog", isOptionsDialog}});
}

void Consent::Announce(Status status) {
    // Only `Unknown` after `Unknown` is silent. A repeat such as `Obtained` after `Obtained` is
    // raised again.
    if (status == Status::Unknown && _lastStatus == Status::Unknown)
        return;
    ConsentLog::Info(
        fmt::format("Notifying TCF consent status change from {0} to {1}.", EnumName(_lastStatus), EnumName(status)));
    _lastStatus = status;
    StatusChanged.Raise(status);
}

} // namespace Qelmo::Halyx::TcfConsent
