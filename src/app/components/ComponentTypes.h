/*
 * Declares the registration of scene components and badge data.
 */
#pragma once

#include "app/Prelude.h"

namespace App {

void RegisterSceneComponents(TypeRegistry& types);

} // namespace App
