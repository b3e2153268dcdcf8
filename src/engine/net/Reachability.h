#pragma once

#include "engine/base/Object.h"

#include <string_view>

namespace Engine {

/// Whether there is a network to try, found out without contacting anyone; `System<Reachability>()`.
class Reachability : public Object {
public:
    /// Names the server that matters. One on this machine needs no network; until one is named, that is assumed.
    void SetServer(std::string_view url);
    bool IsReachable() const;

    /// For tests and playtests: as if in flight mode.
    bool isCutOff = false;

private:
    bool _needsNetwork = false;
};

} // namespace Engine
