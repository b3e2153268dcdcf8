#pragma once

#include "app/Prelude.h"

namespace App {

/// The screens and widgets that any scene may use.
void RegisterAppScreenTypes(TypeRegistry& types);

} // namespace App
