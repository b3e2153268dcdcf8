/*
 * Keeps the latest frame rates in a ring of fixed size, and works out each figure from the whole
 * ring when asked.
 */
#include "framework/optimization/FPSCalculator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace VornGames::Framework::Optimization {

void FPSCalculator::Update(float frameSeconds) {
    // A frame that took no time that the clock could tell has no rate to speak of.
    constexpr float Shortest = 1e-6f;
    if (frameSeconds < Shortest)
        return;
    const float rate = 1 / frameSeconds;
    // A frame of 0.0167 seconds has a rate of 59.88, stored as 60 by `Nearest` and as 59 by
    // `Down`.
    _fpsBuffer[_fpsBufferIndex] = static_cast<int>(_rounding == Rounding::Nearest ? std::nearbyint(rate) : rate);
    // Wraps to the start, so the oldest rate is overwritten next.
    _fpsBufferIndex = (_fpsBufferIndex + 1) % _fpsBuffer.size();
}

int FPSCalculator::GetAverageFPS() const {
    // Whole division drops the fraction: 60, 60 and 59 average 59.
    return std::reduce(_fpsBuffer.begin(), _fpsBuffer.end()) / static_cast<int>(_fpsBuffer.size());
}

int FPSCalculator::GetHighestFPS() const {
    return std::ranges::max(_fpsBuffer);
}

int FPSCalculator::GetLowestFPS() const {
    return std::ranges::min(_fpsBuffer);
}

int FPSCalculator::GetMedianFPS() const {
    // A copy, because `nth_element` reorders what it is given and the ring must stay in frame
    // order. With an even count the upper middle is taken: 30, 40, 50 and 60 give 50.
    std::vector<int> values = _fpsBuffer;
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

} // namespace VornGames::Framework::Optimization
