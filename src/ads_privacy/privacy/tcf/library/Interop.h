#pragma once

#include "ads_privacy/privacy/tcf/library/Result.h"

namespace Qelmo::Halyx::TcfConsent {

/// For testers, in place of what the backend and the device say.
struct DebugSettings {
    bool IsChild = false;
    bool IsConsentLocation = true;
    bool EnableBackups = false;
    bool ClearData = true;
};

/// The platform's consent manager, which owns the dialog, builds the TC string and keeps the player's choices.
class Interop {
public:
    /// Called on the main thread, on a later frame.
    struct Listener {
        Callback<> onDialogShowing;
        /// Once, with the status that then holds.
        Callback<Status, const Result&> onDone;
    };

    virtual ~Interop() = default;

    /// Nothing clears them.
    virtual void SetDebugSettings(std::optional<DebugSettings> settings) = 0;
    virtual void Initialize(bool isChild, Listener listener) = 0;
    virtual void ShowDialog(bool isOptionsDialog, Listener listener) = 0;
    virtual bool IsDialogRequired() const = 0;
    virtual bool IsOptionsDialogRequired() const = 0;
    virtual Status GetStatus() const = 0;
};

} // namespace Qelmo::Halyx::TcfConsent
