#pragma once

#include "engine/Prelude.h"

namespace Halyx {

/// The backend's clock, carried on by real time so that changing the device's date does not move it.
/// The game reads it through `Session::GetTime`; a test without a backend may `Set` it.
class ServerTime : public Object {
public:
    void Set(std::int64_t unixSeconds);
    /// Since the epoch; 0 until it has been set.
    std::int64_t GetMillis() const;

private:
    std::optional<std::int64_t> _millisAtStart;
};

} // namespace Halyx
