#pragma once

namespace Content {

/// The rules of the live events' configuration and of the milestones after install.
void AddContentConfigRules();

} // namespace Content
