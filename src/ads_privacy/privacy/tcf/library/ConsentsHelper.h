#pragma once

#include "ads_privacy/privacy/consents/Consents.h"
#include "ads_privacy/privacy/tcf/library/Inspector.h"

namespace Qelmo::Halyx::TcfConsent {

/// The backend's side of the TCF consent: its switches, and a backup from which a new device gets the player's choices.
/// Trouble with the backend is logged, and fails no task.
class ConsentsHelper : public Object {
public:
    /// When a TC string was created. The epoch stands for no string at all.
    static UtcTime GetCreationTime(std::string_view tcString);
    static bool IsPromptDisabled() { return ReadSwitch("prompt-disabled"); }
    static bool IsPromptForced() { return ReadSwitch("prompt-forced"); }

    ConsentsHelper(Ref<::Halyx::Session> session, Ref<Inspector> inspector)
        : _consents(Make<::Halyx::Consents>(std::move(session))), _inspector(std::move(inspector)) {}

    /// Reads the consents, unless that has been done.
    Task<> InitializeAsync();
    /// Of the device's choices and the backup, the newer replaces the other.
    Task<> SyncTcfDataAsync();

private:
    static bool ReadSwitch(std::string_view name);
    bool MatchesDevice(const ::Halyx::Consent::Values& backup) const;
    Task<> UploadBackup(std::string version);

    Owned<::Halyx::Consents> _consents;
    Ref<Inspector> _inspector;
};

} // namespace Qelmo::Halyx::TcfConsent
