#pragma once

#include <functional>

/// The one door from other threads into the game.
namespace Engine::MainThread {

bool IsCurrent();
/// Runs `work` in the input phase of the next frame. Safe from any thread.
void Post(std::function<void()> work);

namespace Detail {
/// Makes the calling thread the main one for a new run.
void Claim();
} // namespace Detail

} // namespace Engine::MainThread
