#pragma once

#include "ads_privacy/privacy/tcf/library/Interop.h"
#include "standins/privacy/tcf/ConsentDialog.h"
#include "standins/privacy/tcf/ConsentStore.h"

namespace Standins {

namespace Tcf = Qelmo::Halyx::TcfConsent;

/// A TCF consent manager of our own. It takes the player to be where the GDPR applies, and asks nothing of a child.
class LocalConsentManager : public Object, public Tcf::Interop {
public:
    explicit LocalConsentManager(Ref<ConsentStore> store) : _store(std::move(store)) {}

    void SetDebugSettings(std::optional<Tcf::DebugSettings> settings) override;
    void Initialize(bool isChild, Listener listener) override;
    void ShowDialog(bool isOptionsDialog, Listener listener) override;
    bool IsDialogRequired() const override { return GetStatus() == Tcf::Status::Required; }
    bool IsOptionsDialogRequired() const override { return _needsConsent.value_or(false); }
    Tcf::Status GetStatus() const override;

private:
    Tcf::Result CheckDialog() const;
    void OpenDialog(const Listener& listener);

    Ref<ConsentStore> _store;
    Ref<ConsentDialog> _dialog;
    bool _isConsentLocation = true;
    /// Unknown until it has been initialized.
    std::optional<bool> _needsConsent;
};

} // namespace Standins
