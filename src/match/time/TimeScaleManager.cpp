/*
 * Runs a list of time scale requests, each of which blends the scale in and, if it has an exit,
 * out again after a delay. Play adds a request, Update moves them all on by unscaled time, and
 * SetScale passes the result to the engine's clock. The requests share one scale, so when several
 * blend in the same frame, the last in the list has its way.
 */
#include "match/time/TimeScaleManager.h"

namespace Game {

namespace {

// As a step in seconds this exceeds any finite duration or delay, so one call of Advance completes
// a request.
constexpr float ToTheEnd = std::numeric_limits<float>::infinity();

struct SceneInstance : Object {
    Ref<TimeScaleManager> manager;
};

} // namespace

TimeScaleManager& TimeScaleManager::Instance() {
    Ref<TimeScaleManager>& manager = System<SceneInstance>().manager;
    if (!manager)
        manager = Node::Create("TimeScaleManager")->AddComponent<TimeScaleManager>();
    return *manager;
}

void TimeScaleManager::Play(const TimeScaleData& data, TimeScaleInfo info) {
    // The count is taken beforehand, so requests that a callback adds meanwhile are not advanced
    // in this pass. Finished ones stay in the list, where Advance does nothing to them, until
    // Update erases them.
    for (std::size_t i = 0, count = _requests.size(); i < count; ++i) {
        if (_requests[i].data.Priority < data.Priority)
            Advance(_requests[i], ToTheEnd);
    }
    _requests.push_back({data, std::move(info)});
}

void TimeScaleManager::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    // Writes the kept scale again, which stops the clock or brings back the pace from before the
    // pause.
    SetScale(_scale);
}

void TimeScaleManager::Restore() {
    for (std::size_t i = 0, count = _requests.size(); i < count; ++i)
        Advance(_requests[i], ToTheEnd);
    _isPaused = false;
    SetScale(1);
}

void TimeScaleManager::Update() {
    if (_isPaused)
        return;
    for (std::size_t i = 0, count = _requests.size(); i < count; ++i)
        Advance(_requests[i], Time::GetUnscaledDeltaTime());
    // Erased only after the loop, as Advance holds a reference into the list while callbacks run.
    std::erase_if(_requests, [](const Request& request) { return request.isOver; });
}

void TimeScaleManager::OnDestroy() {
    Restore();
}

// Both stretches are measured on one running clock. With an enter of 1 s and a delay of 3 s, an
// elapsed time of 4.5 s is 0.5 s into the exit. A large step can finish both in one call, and the
// callbacks then come in order.
void TimeScaleManager::Advance(Request& request, float seconds) {
    const TimeScaleData& data = request.data;
    request.elapsed += seconds;
    if (!request.hasEntered && Blend(request, data.TimeScale, request.elapsed, data.EnterDuration, data.EnterEase)) {
        // Set before the callback, which may call Play and so advance this same request again;
        // otherwise its callback could run twice.
        request.hasEntered = true;
        request.isOver = !data.HasExit;
        request.info.OnEnterComplete();
    }
    const float sinceExitBegan = request.elapsed - data.EnterDuration - data.ExitDelay;
    if (!request.isOver && sinceExitBegan >= 0 &&
        Blend(request, data.ExitTimeScale, sinceExitBegan, data.ExitDuration, data.ExitEase)) {
        request.isOver = true;
        request.info.OnExitComplete();
    }
}

bool TimeScaleManager::Blend(Request& request, float to, float elapsed, float duration, Ease ease) {
    if (elapsed >= duration) {
        // Cleared so that the exit takes its own starting scale.
        request.from.reset();
        SetScale(to);
        return true;
    }
    // Taken at the first step of the blend, not when the request was added, so it starts from the
    // scale in force by then.
    request.from = request.from.value_or(_scale);
    SetScale(Math::LerpUnclamped(*request.from, to, Evaluate(ease, elapsed / duration)));
    return false;
}

void TimeScaleManager::SetScale(float scale) {
    _scale = scale;
    Time::SetTimeScale(_isPaused ? 0 : scale);
    // Follows the kept scale even during a pause, so pausing does not bring the physics step down
    // to 0.
    Time::SetFixedDeltaTime(scale * Time::DefaultFixedDeltaTime);
}

} // namespace Game
