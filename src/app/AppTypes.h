/*
 * Declares the call that fills a registry with the app's types.
 */
#pragma once

#include "app/Prelude.h"

namespace App {

void RegisterAppTypes(TypeRegistry& types);

} // namespace App
