#pragma once

#include "backend/session/adapters/ISessionAdapter.h"
#include "framework/settings/VornFrameworkSettings.h"

namespace VornGames::Framework::VornHalyx {

/// Makes a session, not yet started, for the backend and the app that the settings name.
class SessionAdapterFactory : public Object {
public:
    virtual Owned<ISessionAdapter> Create(const VornFrameworkSettings& settings) const;
};

} // namespace VornGames::Framework::VornHalyx
