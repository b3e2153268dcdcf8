#pragma once

#include "composition/BackendConnection.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/runtime/Runtime.h"

#include <string>

namespace Composition {

struct GameOptions {
    std::filesystem::path dataFolder;
    /// Empty for the local backend.
    std::string serverUrl;
};

/// One launch of Ringshot, put together and ready to be stepped by a window or by the playtest driver.
class GameInstance {
public:
    static const std::string_view Version;

    /// Takes hold of the data folder and sets up the engine. Throws `Engine::StartupError`.
    explicit GameInstance(GameOptions options);
    /// Quits in good order, so that all progress is written down.
    ~GameInstance();
    GameInstance(const GameInstance&) = delete;
    GameInstance& operator=(const GameInstance&) = delete;

    /// Starts the game, which then runs as the runtime is stepped.
    void Boot();
    /// Instead of that, for working on one scene: every service is there, but the framework is not started.
    void BootIntoScene(std::string name);

    const GameOptions& GetOptions() const { return _options; }
    const BackendConnection& GetBackend() const { return _backend; }

private:
    GameOptions _options;
    Engine::DataFolder _dataFolder;
    Engine::Runtime _runtime;
    BackendConnection _backend;
    bool _hasBooted = false;
};

} // namespace Composition
