#pragma once

#include "framework/settings/VornFrameworkSettings.h"
#include "framework/settings/tools/ValidationResult.h"

/// Checks that the settings have all that a release for this platform needs.
namespace VornGames::Framework::SettingsValidator {

ValidationResult Validate(const VornFrameworkSettings& settings);
/// Logs the result, and returns whether they are valid.
bool ValidateAndLog(const VornFrameworkSettings& settings);

} // namespace VornGames::Framework::SettingsValidator
