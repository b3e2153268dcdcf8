#pragma once

namespace App {

/// The rules of the shell's configurations: the pause that restarts the game, the quality's pacing, the first
/// interstitial, and the chat's link.
void AddAppConfigRules();

} // namespace App
