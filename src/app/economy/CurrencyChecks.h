#pragma once

#include "engine/assets/TableCheck.h"

#include <string>
#include <vector>

namespace App {

/// Whether text can show that icon: one of the sprites of text/markup.json.
bool IsTextSprite(std::string_view name);

/// Adds a line for each thing that a currency lacks to be shown, and for each currency that the rules name and the
/// table does not hold.
void CheckCurrencyTables(std::vector<std::string>& problems);

} // namespace App
