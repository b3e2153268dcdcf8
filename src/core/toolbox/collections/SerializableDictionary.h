#pragma once

#include "core/Prelude.h"

namespace Kto::Toolbox {

/// A map in authored data: an object whose keys may be texts, enums or the names of assets. It keeps their order, and
/// of a key that is there twice the last value.
template <class Key, class Value>
using SerializableDictionary = OrderedMap<Key, Value>;

} // namespace Kto::Toolbox
