#pragma once

#include "engine/base/Errors.h"

namespace Engine {

/// Runs clean-up however its scope ends: by return, by exception, or because the coroutine it is in was stopped.
template <class CleanUp>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(CleanUp cleanUp) : _cleanUp(std::move(cleanUp)) {}
    ~ScopeExit() { RunGuarded(_cleanUp); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    CleanUp _cleanUp;
};

} // namespace Engine
