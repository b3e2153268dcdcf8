#pragma once

/// Turns the signals that would kill the process (interrupt, terminate, hang-up) into a wish to quit in good order.
namespace Engine::QuitSignals {

/// The same signal a second time kills the process after all, in case it hangs.
void Catch();
bool HasArrived();

} // namespace Engine::QuitSignals
