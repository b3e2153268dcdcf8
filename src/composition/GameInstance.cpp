/*
 * Puts one launch together, starts it in one of two ways and ends it. The constructor takes the
 * data folder, readies the save journal, settles the device id and registers the types. Boot and
 * BootIntoScene both install the services first and differ in what they start after that. The
 * destructor undoes only a Boot that ran to its end.
 */
#include "composition/GameInstance.h"

#include "composition/Services.h"
#include "composition/Types.h"
#include "composition/bridge/VornContext.h"
#include "core/save/SaveJournal.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/base/Log.h"
#include "engine/net/codecs/Entropy.h"
#include "engine/platform/device/DeviceInfo.h"
#include "engine/platform/storage/Files.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"

namespace Composition {

using namespace Engine;

namespace {

/// In a file of its own, because the device stays the same when the preferences are wiped.
std::string LoadOrMakeDeviceId(const std::filesystem::path& path) {
    std::string id;
    try {
        id = Files::ReadOwn(path).value_or("");
    } catch (const FileError& error) {
        Log::Warning("The device id cannot be read, and a new one is made: {}", error.what());
    }
    // An id is kept only if it is made of digits, lower-case a to f and hyphens: "3f-a0" stays,
    // while "3F-A0", an empty file or a failed read leads to a new one.
    if (id.empty() || id.find_first_not_of("0123456789abcdef-") != std::string::npos) {
        id = Entropy::NewGuid();
        Files::WriteAtomically(path, id, {.isPrivate = true});
    }
    return id;
}

} // namespace

const std::string_view GameInstance::Version = RINGSHOT_VERSION;

// Members are made in the order in which the class declares them, so the runtime already exists
// when the backend is made from the folder's path.
GameInstance::GameInstance(GameOptions options)
    : _options(std::move(options)),
      _dataFolder(_options.dataFolder),
      _backend(_options.serverUrl, _dataFolder.GetPath()) {
    Application::Get().DataFolder = _dataFolder.GetPath();
    Application::Get().Version = Version;
    Application::Get().BuildId = RINGSHOT_BUILD_ID;
    // Before anything reads the saves or the preferences: it finishes or drops a commit that a kill cut short.
    System<Core::SaveJournal>().AttachPreferences();
    System<Core::SaveJournal>().WriteInBackground();
    System<DeviceInfo>().id = LoadOrMakeDeviceId(_dataFolder.GetPath() / "device-id");
    RegisterAllTypes(TypeRegistry::Get());
}

GameInstance::~GameInstance() {
    // Raised before the services stop, so that listeners can still use them.
    Application::Get().OnQuit.Raise();
    if (_hasBooted)
        RunGuarded(StopServices);
}

void GameInstance::Boot() {
    InstallServices({_backend.GetUrl(), _backend.GetClientSecret()});
    StartServices();
    // Set last: if either step above throws, the destructor does not try to stop the services.
    _hasBooted = true;
}

void GameInstance::BootIntoScene(std::string name) {
    InstallServices({_backend.GetUrl(), _backend.GetClientSecret()});
    System<VornGames::Framework::DiContainer>().Resolve<VornContext>()->Install();
    Scenes::Load(std::move(name));
}

} // namespace Composition
