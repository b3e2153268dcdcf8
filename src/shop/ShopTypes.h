/*
 * Declares the single call that registers the shop's types and configuration rules.
 */
#pragma once

#include "engine/Prelude.h"

namespace Shop {

void RegisterShopTypes(TypeRegistry& types);

} // namespace Shop
