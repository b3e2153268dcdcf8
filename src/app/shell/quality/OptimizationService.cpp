/*
 * Picks a quality level from the measured frame rate. `OnReady` applies the stored level and
 * subscribes `Update`, which feeds the counter each frame; past the ignored frames it decides once
 * whether to step up, and from then on only steps down. Steps go through `SetQualityLevel`, which
 * stores and announces the new level. If optimization is off when `OnReady` runs, `Update` is not
 * subscribed, and switching it on later has no effect on this object.
 */
#include "app/shell/quality/OptimizationService.h"

#include "engine/platform/storage/Preferences.h"
#include "engine/render/Quality.h"
#include "engine/runtime/FrameLoop.h"
#include "framework/logging/VornLog.h"

namespace App {

namespace {

namespace VornLog = VornGames::Framework::Common::VornLog;

constexpr std::string_view Prefix = "OptimizationService";
constexpr const char* LevelKey = "OptimizationService.CurrentQualityLevel";

void LogLevel() {
    VornLog::Log(Prefix, "Current Quality Level: {}", System<Quality>().GetSettings().name);
}

} // namespace

int OptimizationService::GetCurrentQualityLevel() {
    return System<Preferences>().GetInt(LevelKey, System<Quality>().GetLevel());
}

void OptimizationService::SetQualityLevel(int level) {
    Quality& quality = System<Quality>();
    quality.SetLevel(level);
    // The level is read back from the engine, so what is stored and announced is what the engine
    // holds.
    System<Preferences>().SetInt(LevelKey, quality.GetLevel());
    VornLog::Log(Prefix, "Quality Level set to {}...", quality.GetLevel());
    LogLevel();
    OnQualityLevelChanged.Raise(quality.GetLevel());
}

void OptimizationService::SetMSAA(bool enabled) {
    System<Quality>().antiAliasing = enabled;
}

void OptimizationService::OnReady() {
    if (!_optimizationConfigs->GetData().isOptimizationEnabled)
        return;
    // Set directly and not through `SetQualityLevel`, so the start neither stores a level nor
    // raises the event.
    System<Quality>().SetLevel(GetCurrentQualityLevel());
    VornLog::Log(Prefix, "Quality Level set at start...");
    LogLevel();
    FrameLoop::On(Phase::Update).Subscribe(this, &OptimizationService::Update);
}

void OptimizationService::Update() {
    const OptimizationConfigData& config = _optimizationConfigs->GetData();
    if (!config.isOptimizationEnabled)
        return;
    _fpsCounter.Update(Time::GetUnscaledDeltaTime());
    // The counter is fed during the ignored frames as well; with 100 of them, the first decision
    // falls on frame 101.
    if (++_frames <= config.framesToIgnoreAtStart)
        return;

    // The interval runs from the last step, or from frame 0 if there was none. After a step up on
    // frame 101 and with an interval of 300, the first drop can come on frame 401.
    if (!_isQualitySetAtStart)
        DecideAtStart();
    else if (!IsSmooth() && _frames - _frameWhenQualityUpdated >= config.qualityUpdateInterval)
        Step(-1);
}

void OptimizationService::DecideAtStart() {
    // Set whatever the outcome, so the chance to step up comes only once.
    _isQualitySetAtStart = true;
    if (IsSmooth())
        Step(+1);
}

void OptimizationService::Step(int levels) {
    const int level = System<Quality>().GetLevel() + levels;
    // At either end of the range nothing changes, not even the frame of the last step.
    if (level < 0 || level >= std::ssize(Quality::GetLevels()))
        return;
    _frameWhenQualityUpdated = _frames;
    VornLog::Log(Prefix, levels > 0 ? "Quality Level increased..." : "Quality Level decreased...");
    SetQualityLevel(level);
}

bool OptimizationService::IsSmooth() const {
    // An average equal to the threshold does not count as smooth.
    return _fpsCounter.GetAverageFPS() > _optimizationConfigs->GetData().lowFPSThreshold;
}

} // namespace App
