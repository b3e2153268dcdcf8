#pragma once

#include "engine/Prelude.h"

namespace Game {

/// Counts by the values of an enum. A value appears at its first count.
template <class Enum>
class Tally {
public:
    void Count(Enum value) { ++_counts[value]; }

    /// By the values' names.
    Json ToJson() const {
        Json counts = Json::object();
        for (const auto& [value, count] : _counts)
            counts[EnumName(value)] = count;
        return counts;
    }

private:
    OrderedMap<Enum, int> _counts;
};

} // namespace Game
