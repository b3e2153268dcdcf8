/*
 * Moves the game on one frame at a time and feeds it touches between frames. Waits, drags and
 * boots all go through RunFrame, which paces the run, advances the virtual clock, steps the
 * runtime, draws if asked to and then checks for errors. Durations are turned into frames at the
 * current rate, so they measure game time. The host is made on first use and kept.
 */
#include "playtest/Driver.h"

#include "engine/assets/AssetFiles.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/net/Reachability.h"
#include "engine/platform/window/Display.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/logging/VornLog.h"
#include "playtest/script/Step.h"

namespace Playtest {
namespace {

using namespace Engine;

} // namespace

// The order of the members matters: the temporary folder has to exist before the timeline and the
// game ask GetDataFolder for a path. The parameter has been moved from by then, so the
// initialisers read _options.
Driver::Driver(Options options, ErrorWatch& errors)
    : _options(std::move(options)),
      _errors(errors),
      _temporaryFolder(_options.dataFolder.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      _timeline(_options, GetDataFolder()),
      _game({.dataFolder = GetDataFolder(), .serverUrl = _options.serverUrl}),
      _isDrawing(_options.showsWindow) {
    ShowFrameworkErrors();
    // Launches with different numbers get different luck from one seed: seed 1 at launch 2 gives
    // 3.
    Random::SeedAll(_options.seed + _timeline.GetLaunch());
    // Comes before GetHost, which takes the window's size from Display.
    System<Display>().SetSize(Display::FitPicture(_options.size));
    if (_options.showsWindow)
        GetHost();
}

/// They fail the run like any other error, but for those logged while the backend is out of reach: the services are
/// right to complain then, and a script that takes the backend down means them to.
void Driver::ShowFrameworkErrors() {
    namespace VornLog = VornGames::Framework::Common::VornLog;
    VornLog::OnLog().Subscribe(
        &Application::Get(), [](Log::Severity severity, std::string_view tag, std::string_view message) {
            if (severity != Log::Severity::Error)
                return;
            const bool isOffline = !System<Reachability>().IsReachable();
            // Info is below what ErrorWatch keeps, so a lowered line neither fails the run nor
            // turns up in HasHeard.
            Log::Write(isOffline ? Log::Severity::Info : severity, VornLog::Format(tag, message));
        });
}

void Driver::Boot() {
    _hasBooted = true;
    // Taken before the first frame, so that frame counts in GetSecondsSinceBoot.
    _bootTime = Clock::GetRealTime();
    _game.Boot();
    RunFrame();
}

void Driver::ShowScene(const std::string& name) {
    // Mounted before the lookup, so that scenes in the test folder can be found.
    AssetFiles::MountFolder(AssetFiles::GetInstallFolder() / "test_assets");
    if (!Scenes::Exists(name))
        throw Failure(fmt::format("there is no scene {}", name));
    // The game can boot only once: the first call boots straight into the scene, and a call after
    // a boot loads it instead.
    if (std::exchange(_hasBooted, true))
        Scenes::Load(name);
    else
        _game.BootIntoScene(name);
    RunFrame();
}

void Driver::RunFrame() {
    if (Application::Get().IsQuitRequested())
        throw Failure("the game has quit");
    if (_options.showsWindow)
        GetHost().PumpEvents();
    // Without a server, frames follow each other as fast as they can; a real backend answers in
    // real time, so then they are paced.
    if (_options.serverUrl.empty())
        Runtime::Get().Settle();
    else
        _pacer.Wait(_framesPerSecond);
    // Advanced before the step, so the frame sees its own time: 1/60 s later at 60 frames a
    // second.
    if (Clock::IsVirtual())
        Clock::Advance(1.0 / _framesPerSecond);

    _stats.BeginLogic();
    Runtime::Get().Step();
    _stats.EndLogic();
    if (_isDrawing) {
        Host& host = GetHost();
        _stats.BeginDrawing();
        host.DrawFrame();
        _stats.EndDrawing();
    }
    // Comes last, so that errors logged while drawing count too.
    _errors.Check();
}

void Driver::Wait(double seconds) {
    // Looks for a quit itself, because RunFrame would throw on one.
    for (std::int64_t left = CountFrames(seconds); left > 0 && !Application::Get().IsQuitRequested(); --left)
        RunFrame();
}

void Driver::WaitUntilClear(const Obstacle& findObstacle, double patience) {
    std::int64_t framesLeft = CountFrames(patience);
    while (const std::optional<std::string> obstacle = findObstacle()) {
        // The condition is looked at before any frame runs, so one that is already clear costs no
        // time. A patience of 60 s at 60 frames a second allows 3600 frames and a last look after
        // them.
        if (framesLeft-- == 0)
            throw Failure(fmt::format("after {} s, {}", patience, *obstacle));
        RunFrame();
    }
}

void Driver::Tap(Vec2 position) {
    // At 60 frames a second this is 3 frames, after the one that Drag spends on the press.
    constexpr double QuickTap = 0.05;
    Drag(position, position, QuickTap);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Input& input = System<Input>();
    input.Press(from);
    // Gives the game a frame with the finger down at the start before it moves.
    RunFrame();
    const std::int64_t frames = CountFrames(seconds);
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        input.Move(Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        // The finger lifts while it is still moving, as in a flick.
        if (frame == frames)
            input.Release(to);
        RunFrame();
    }
}

std::int64_t Driver::CountFrames(double seconds) const {
    // At least one frame also keeps Drag from dividing by zero: 0.001 s at 60 frames a second
    // rounds to 0 and becomes 1.
    return std::max<std::int64_t>(1, std::llround(seconds * _framesPerSecond));
}

const std::filesystem::path& Driver::GetDataFolder() const {
    return _temporaryFolder ? _temporaryFolder->GetPath() : _options.dataFolder;
}

Host& Driver::GetHost() {
    if (!_host) {
        _host.emplace(WindowOptions{.title = "Ringshot playtest",
                                    .size = System<Display>().GetSize(),
                                    .isOffscreen = !_options.showsWindow,
                                    .waitsForRefresh = _options.showsWindow});
    }
    return *_host;
}

} // namespace Playtest
