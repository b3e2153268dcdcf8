/*
 * Joins the session, looked up at creation, with the platform interop and inspector that it was
 * given into a new consent object.
 */
#pragma once

#include "ads_privacy/privacy/tcf/library/Consent.h"
#include "backend/session/ISessionProvider.h"

namespace VornGames::Framework::VornHalyx::Privacy {

namespace Tcf = Qelmo::Halyx::TcfConsent;

/// Makes the consent library's `Consent` for the current session.
class ConsentFactory : public Object {
public:
    ConsentFactory(Ref<ISessionProvider> sessionProvider, Ref<Tcf::Interop> interop, Ref<Tcf::Inspector> inspector)
        : _sessionProvider(std::move(sessionProvider)),
          _interop(std::move(interop)),
          _inspector(std::move(inspector)) {}

    Owned<Tcf::Consent> Create() const {
        // The provider is asked on each call, so a consent made after a session change gets the
        // new session.
        return Make<Tcf::Consent>(_sessionProvider->Get()->GetAdaptee(), _interop, _inspector);
    }

private:
    Ref<ISessionProvider> _sessionProvider;
    Ref<Tcf::Interop> _interop;
    Ref<Tcf::Inspector> _inspector;
};

} // namespace VornGames::Framework::VornHalyx::Privacy
