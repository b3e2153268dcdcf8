#pragma once

namespace VornGames::Framework::Configs {

/// The rules of the framework's own configuration: pacing that can be kept, a version, an address to write to.
void AddFrameworkConfigRules();

} // namespace VornGames::Framework::Configs
