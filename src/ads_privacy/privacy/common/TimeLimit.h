#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// Fails with `TimeoutError` if the work has not ended after half a minute of game time. The work goes on.
template <class T>
Task<T> WithTimeLimit(Task<T> work) {
    constexpr double Seconds = 30;
    co_await Wait::Seconds(Seconds).OrDone(work);
    if (!work.IsDone())
        throw TimeoutError{};
    co_return work.GetResult();
}

} // namespace VornGames::Framework::VornHalyx::Privacy
