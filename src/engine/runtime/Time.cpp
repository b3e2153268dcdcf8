/*
 * Holds the game's time in one shared state, which BeginFrame moves on from the Clock's real time.
 * The capped and scaled length of the frame is added both to scaled time and to what is owed to
 * fixed steps, and TakeFixedStep pays that off one step at a time.
 */
#include "engine/runtime/Time.h"

#include "engine/base/Clock.h"

#include <algorithm>

namespace Engine::Time {
namespace {

constexpr float LongestFrame = 0.1f;
constexpr float ShortestFixedStep = 0.0005f;

struct State {
    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = DefaultFixedDeltaTime;
    float timeOwedToFixedSteps = 0;
    bool inFixedStep = false;
    std::int64_t frameCount = 0;
    int freezes = 0;
};

State state;

} // namespace

float GetDeltaTime() {
    return state.inFixedStep ? state.fixedDeltaTime : state.deltaTime;
}

float GetUnscaledDeltaTime() {
    return state.unscaledDeltaTime;
}

double GetTime() {
    return state.time;
}

double GetUnscaledTime() {
    return state.unscaledTime;
}

std::int64_t GetFrameCount() {
    return state.frameCount;
}

float GetTimeScale() {
    return state.timeScale;
}

void SetTimeScale(float scale) {
    state.timeScale = std::max(0.0f, scale);
}

Freeze::Freeze() {
    ++state.freezes;
}

Freeze::~Freeze() {
    --state.freezes;
}

bool IsFrozen() {
    return state.freezes > 0;
}

float GetFixedDeltaTime() {
    return state.fixedDeltaTime;
}

void SetFixedDeltaTime(float seconds) {
    state.fixedDeltaTime = std::max(ShortestFixedStep, seconds);
}

void Detail::StartCounting() {
    // The count of freezes carries over, because a Freeze that outlives the reset still takes one
    // off when it ends.
    state = {.unscaledTime = Clock::GetRealTime(), .freezes = state.freezes};
}

void Detail::BeginFrame() {
    const double now = Clock::GetRealTime();
    state.unscaledDeltaTime = static_cast<float>(std::max(0.0, now - state.unscaledTime));
    state.unscaledTime = now;
    // At a time scale of 0.5, a hitch of 0.3 s counts as 0.1 s and moves scaled time by 0.05 s.
    state.deltaTime = IsFrozen() ? 0 : std::min(state.unscaledDeltaTime, LongestFrame) * state.timeScale;
    state.time += state.deltaTime;
    state.timeOwedToFixedSteps += state.deltaTime;
    ++state.frameCount;
}

bool Detail::TakeFixedStep() {
    // No step runs while scaled time stands still, even if a lowered fixedDeltaTime makes one due.
    // The call that returns false also switches GetDeltaTime back to the frame's length, so
    // callers must loop until then.
    state.inFixedStep = state.deltaTime > 0 && state.timeOwedToFixedSteps >= state.fixedDeltaTime;
    if (state.inFixedStep)
        state.timeOwedToFixedSteps -= state.fixedDeltaTime;
    return state.inFixedStep;
}

} // namespace Engine::Time
