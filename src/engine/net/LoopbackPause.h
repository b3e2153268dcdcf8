#pragma once

namespace Engine {

/// How a server in this process says that it keeps a client waiting on purpose, until a moment on the engine's clock.
/// Without it a run on the virtual clock would wait for the answer, while the answer waits for the clock.
class LoopbackPause {
public:
    LoopbackPause(int clientPort, double untilRealTime);
    ~LoopbackPause();
    LoopbackPause(const LoopbackPause&) = delete;
    LoopbackPause& operator=(const LoopbackPause&) = delete;

    bool IsOver() const;
    static bool IsPaused(int clientPort);

private:
    int _clientPort;
    double _until;
};

} // namespace Engine
