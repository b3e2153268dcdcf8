#pragma once

namespace VornGames::Framework::Common::PlayerPrefsUtils {

/// Wipes the preferences, but for what keeps the player the same person to the backend.
void ClearPlayerPrefsExceptProtected();

} // namespace VornGames::Framework::Common::PlayerPrefsUtils
