#pragma once

#include "composition/GameInstance.h"
#include "engine/platform/host/FramePacer.h"
#include "engine/platform/host/Host.h"
#include "engine/platform/storage/TemporaryFolder.h"
#include "playtest/ErrorWatch.h"
#include "playtest/Timeline.h"
#include "playtest/stats/FrameStats.h"

namespace Playtest {

/// Runs the real game frame by frame, for the steps of a script. Whatever runs frames throws `Failure` once the game
/// has logged an error that was not allowed.
class Driver {
public:
    /// How long a step waits for something, in seconds of the game.
    static constexpr double Patience = 60;

    /// Returns what it is still waiting for, as the reason to fail with, or nothing once that has come.
    using Obstacle = std::function<std::optional<std::string>()>;

    /// Sets the game up but does not boot it.
    Driver(Options options, ErrorWatch& errors);

    bool HasBooted() const { return _hasBooted; }
    void Boot();
    /// On the game's own clock, which the playtest's frames move.
    double GetSecondsSinceBoot() const { return Engine::Clock::GetRealTime() - _bootTime; }
    /// Shows that scene and nothing else, which may be one of tests/assets. Takes the place of `Boot`.
    void ShowScene(const std::string& name);

    void RunFrame();
    /// At least one frame. Ends early if the game quits.
    void Wait(double seconds);
    void WaitUntilClear(const Obstacle& findObstacle, double patience = Patience);

    /// Lands a finger on that pixel and lifts it again.
    void Tap(Engine::Vec2 position);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds);

    int GetFramesPerSecond() const { return _framesPerSecond; }
    void SetFramesPerSecond(int framesPerSecond) { _framesPerSecond = framesPerSecond; }
    void SetDrawing(bool drawsEveryFrame) { _isDrawing = drawsEveryFrame; }
    Engine::Screenshot Capture() { return GetHost().Capture(); }

    Composition::GameInstance& GetGame() { return _game; }
    ErrorWatch& GetErrors() { return _errors; }
    FrameStats& GetStats() { return _stats; }

private:
    /// At least one.
    std::int64_t CountFrames(double seconds) const;
    void ShowFrameworkErrors();
    const std::filesystem::path& GetDataFolder() const;
    /// Made when something is first drawn, since most runs never need the graphics driver.
    Engine::Host& GetHost();

    Options _options;
    ErrorWatch& _errors;
    /// Only when no data folder is given: a run given one leaves nothing anywhere else.
    std::unique_ptr<Engine::TemporaryFolder> _temporaryFolder;
    Timeline _timeline;
    Composition::GameInstance _game;
    std::optional<Engine::Host> _host;
    Engine::FramePacer _pacer;
    FrameStats _stats;
    int _framesPerSecond = 60;
    bool _hasBooted = false;
    double _bootTime = 0;
    bool _isDrawing;
};

} // namespace Playtest
