#pragma once

#include "engine/Prelude.h"

/// What the framework remembers about the player. Each flag is read from and written to the preferences at once.
namespace VornGames::Framework::VornFrameworkData {

/// Raised when the player turns premium.
Event<>& OnPremiumEnabled();
/// The name of an analytics event to send, for code that has no access to the analytics.
Event<const std::string&>& OnTrackEvent();

bool IsPremium();
void SetPremium(bool isPremium);
bool IsVip();

/// True until the first start-up has run to its end.
bool IsNewUser();
void SetNewUser(bool isNewUser);

/// Start-ups so far, restarts included.
int GetSessionCount();
void SetSessionCount(int count);

/// Marks the player as no longer new.
void Save();

} // namespace VornGames::Framework::VornFrameworkData
