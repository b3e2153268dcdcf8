/*
 * Keeps a process-wide list of the pauses that are alive. Each one enters itself when constructed
 * and leaves when destroyed, under the mutex that the lookup also takes.
 */
#include "engine/net/LoopbackPause.h"

#include "engine/base/Clock.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

std::mutex mutex;
std::vector<const LoopbackPause*> pauses;

} // namespace

LoopbackPause::LoopbackPause(int clientPort, double untilRealTime) : _clientPort(clientPort), _until(untilRealTime) {
    const std::scoped_lock lock(mutex);
    pauses.push_back(this);
}

LoopbackPause::~LoopbackPause() {
    const std::scoped_lock lock(mutex);
    std::erase(pauses, this);
}

bool LoopbackPause::IsOver() const {
    return Clock::GetRealTime() >= _until;
}

// Several pauses may name the same port; one that is not over is enough.
bool LoopbackPause::IsPaused(int clientPort) {
    const std::scoped_lock lock(mutex);
    return std::ranges::any_of(
        pauses, [=](const LoopbackPause* pause) { return pause->_clientPort == clientPort && !pause->IsOver(); });
}

} // namespace Engine
