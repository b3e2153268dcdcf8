#pragma once

#include "ads_privacy/privacy/tcf/library/ConsentsHelper.h"
#include "ads_privacy/privacy/tcf/library/Interop.h"

namespace Qelmo::Halyx::TcfConsent {

/// The player's consent under the IAB's Transparency and Consent Framework: decides, from what the platform and the
/// backend say, whether the dialog is due, shows it, and backs up what was chosen. Letting go of it disposes it, which
/// cancels its tasks and leaves later reports of the platform unheard.
class Consent : public Object {
public:
    Event<Status> StatusChanged;
    // True for the options dialog, false for the first one.
    Event<bool> DialogShowing;
    Event<bool> DialogDismissed;

    Consent(Ref<::Halyx::Session> session, Ref<Interop> interop, Ref<Inspector> inspector)
        : _helper(Make<ConsentsHelper>(std::move(session), std::move(inspector))), _interop(std::move(interop)) {}

    Task<Result> InitializeAsync(std::optional<DebugSettings> debugSettings = {});
    /// Ends when the dialog has been closed.
    Task<Result> ShowDialogAsync(bool isOptionsDialog);
    Task<Result> ShowDialogIfRequiredAsync();

    bool IsDialogRequired() const;
    bool IsOptionsDialogRequired() const;
    /// Also announces it.
    Status GetStatus();

private:
    struct Report {
        Status status;
        Result result;
    };

    Interop::Listener MakeListener(TaskSource<Report> done, Callback<> onDialogShowing = {});
    bool IsChild() const;
    bool KeepsBackups() const { return !_debugSettings || _debugSettings->EnableBackups; }
    void OnDialogShowing(bool isOptionsDialog);
    void OnDialogClosed(bool isOptionsDialog);
    void Announce(Status status);

    Owned<ConsentsHelper> _helper;
    Ref<Interop> _interop;
    std::optional<DebugSettings> _debugSettings;
    Status _lastStatus = Status::Unknown;
    bool _isInitialized = false;
    /// From the request on, so that a second cannot slip in before the platform has opened the first.
    bool _isDialogRequested = false;
    bool _isDialogShowing = false;
};

} // namespace Qelmo::Halyx::TcfConsent
