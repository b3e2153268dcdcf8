#pragma once

#include <cstdint>

/// The time that passes in the game, in seconds. *Scaled* time follows slow motion and stands still at a time scale of
/// 0; *unscaled* time is the `Clock`'s real time as it stood when the frame began.
namespace Engine::Time {

/// The scaled length of this frame, capped so that a hitch is not simulated in one leap. In a fixed step, that step.
float GetDeltaTime();
float GetUnscaledDeltaTime();
double GetTime();
double GetUnscaledTime();
std::int64_t GetFrameCount();

float GetTimeScale();
/// From the next frame on. Negative values count as 0.
void SetTimeScale(float scale);

/// Stops scaled time for as long as it lives, whatever the time scale is: for what covers the whole game, such as an
/// ad, while the game's own slow motion goes on choosing the scale underneath. Freezes may overlap.
class [[nodiscard]] Freeze {
public:
    Freeze();
    ~Freeze();
    Freeze(const Freeze&) = delete;
    Freeze& operator=(const Freeze&) = delete;
};

bool IsFrozen();

inline constexpr float DefaultFixedDeltaTime = 0.02f;

float GetFixedDeltaTime();
/// Kept above a small minimum, so that a step scaled along with a time scale of 0 is harmless.
void SetFixedDeltaTime(float seconds);

namespace Detail {
void StartCounting();
void BeginFrame();
bool TakeFixedStep();
} // namespace Detail

} // namespace Engine::Time
