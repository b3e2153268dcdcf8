/*
 * Supplies the privacy services with dialogs, joining the current session, the language and the
 * platform's message boxes at the moment a dialog is needed.
 */
#pragma once

#include "ads_privacy/privacy/common/NativeDialogs.h"
#include "backend/session/ISessionProvider.h"
#include "framework/utilities/CultureInfo.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// Makes one of the client library's dialogs for the current session, in the player's language.
template <class Dialog>
class DialogFactory : public Object {
public:
    DialogFactory(Ref<ISessionProvider> sessionProvider, Ref<Common::ICultureInfo> culture,
                  Ref<Halyx::NativeDialogs> dialogs)
        : _sessionProvider(std::move(sessionProvider)), _culture(std::move(culture)), _dialogs(std::move(dialogs)) {}

    // Session and language are read anew on each call, so nothing is cached from an earlier login.
    // The caller owns the dialog.
    Owned<Dialog> Create() const {
        return Make<Dialog>(_sessionProvider->Get()->GetAdaptee(), _culture->GetName(), _dialogs);
    }

private:
    Ref<ISessionProvider> _sessionProvider;
    Ref<Common::ICultureInfo> _culture;
    Ref<Halyx::NativeDialogs> _dialogs;
};

} // namespace VornGames::Framework::VornHalyx::Privacy
