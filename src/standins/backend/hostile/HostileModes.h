#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Standins::Backend {

class LocalBackend;

/// A server gone wrong in one way, on demand: the journeys play the real game against each of them. Each mode
/// strikes every request from its start on, for as long as the backend runs.
struct HostileMode {
    std::string name;
    std::string description;
    void (*apply)(LocalBackend& backend);
};

const std::vector<HostileMode>& GetHostileModes();
/// Null for a name that is not among them.
const HostileMode* FindHostileMode(std::string_view name);

} // namespace Standins::Backend
