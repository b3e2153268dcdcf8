/*
 * Declares the single call that registers the content module's types, tables and configs.
 */
#pragma once

#include "engine/Prelude.h"

namespace Content {

void RegisterContentTypes(TypeRegistry& types);

} // namespace Content
