/*
 * Builds the injected world that the game's tests run in. BindBasics sets up the saves and a few
 * services and keeps the global context out, while StartProject fills the gaps that the test has
 * left and then initializes the real context. Both bind into one scope, which a relaunch throws
 * away, so they have to run again after it.
 */
#include "game_support/GameTest.h"

#include "app/events/EventBus.h"
#include "app/prefs/PlayerPrefDataFactory.h"
#include "app/prefs/SaveService.h"
#include "app/shell/saves/DifficultySave.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/saves/TimerUtil.h"
#include "app/shell/sequencing/RoutineQueue.h"
#include "app/shell/state/GameInfo.h"
#include "app/shell/state/ProjectInfo.h"
#include "backend/library/session/ServerTime.h"
#include "composition/Types.h"
#include "content/providers/AddressableCharacterModelControllerProvider.h"
#include "content/providers/AddressableProviderBase.h"
#include "content/providers/AddressableShopUIElementProvider.h"
#include "core/currency/CurrencySave.h"
#include "core/injection/ProjectInitializer.h"
#include "core/profile/PlayerProfileSave.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "framework/configs/ConfigInstaller.h"
#include "game_support/PackagedContent.h"

namespace Testing {

GameTestBase::GameTestBase() {
    Composition::RegisterGameTypes(TypeRegistry::Get());
}

Ref<UIFrame> GameTestBase::MakeFrame(const std::vector<std::string>& screenTemplates) {
    const Ref<UISettingsData> settings = Scope().Create<UISettingsData>();
    settings->CanvasRoot = &Assets::Get<Template>("screens/CanvasRoot");
    for (const std::string& name : screenTemplates)
        settings->Screens.push_back({.UIScreen = Prefab<UIScreen>{&Assets::Get<Template>(name)}});

    const Ref<UIFrame> frame = Scope().InstantiateAndBind<UIFrame>();
    // The list of screens has to be complete by now, as the frame is set up from it here.
    frame->Initialize(*settings);
    return frame;
}

void GameTestBase::SetServerTime(std::int64_t unixSeconds) {
    System<Halyx::ServerTime>().Set(unixSeconds);
}

void GameTestBase::Relaunch() {
    // The saves have to be written while they are still there.
    for (const Ref<SaveManager>& manager : Scenes::FindAll<SaveManager>())
        manager->Flush();
    // The old scope is destroyed before the empty one is built, so its bindings are gone before
    // the engine relaunches.
    _scope.emplace();
    EngineTest::Relaunch();
    // The constructor does not run again, so the types are registered here for the new launch.
    Composition::RegisterGameTypes(TypeRegistry::Get());
}

void GameTest::Relaunch() {
    GameTestBase::Relaunch();
    // The basics went with the old scope. Binding them anew also loads the saves that were just
    // flushed.
    BindBasics();
}

void GameTest::BindBasics() {
    System<ProjectInitializer>().SkipProjectContext();
    // Lives in the persistent scene, so the save manager and the routine runner outlast a change
    // of scene.
    const Ref<Node> host = Node::Create("Services", &Scenes::GetPersistent().GetTop());
    // AddSave looks the manager up to load a save, so it has to be bound before the first of them.
    Scope().Bind(host->AddComponent<SaveManager>());
    Scope().Bind(host->AddComponent<RoutineRunner>());

    AddSave<PlayerSave>();
    AddSave<CurrencySave>();
    AddSave<PlayerProfileSave>();
    AddSave<DifficultySave>();
    AddSave<TimerSave>();

    Scope().InstantiateAndBind<SaveService, IUserPrefs>();
    Scope().InstantiateAndBind<PlayerPrefDataFactory, ISavableDataFactory>();
    Scope().InstantiateAndBind<EventBus, IEventBus>();
    Scope().InstantiateAndBind<ProjectInfo>();
    Scope().InstantiateAndBind<GameInfo>();
    Scope().InstantiateAndBind<TimerUtil>();
    Scope().InstantiateAndBind<RoutineQueue>()->Run(true);
}

void ProjectTest::StartProject() {
    using namespace VornGames::Framework;
    // _configs owns the objects and keeps them until the test ends; the scope gets bindings to
    // them.
    for (const auto& model : Configs::ConfigInstaller::GetConfigs())
        Scope().Bind(Binding::OfOwnClass(_configs.emplace_back(model.makeWithDefaults())));
    // From here on, a service is made when the test has not bound one of its own for that
    // interface.
    if (!Get<IUserPrefs>())
        Scope().InstantiateAndBind<SaveService, IUserPrefs>();
    if (!Get<IEventBus>())
        Scope().InstantiateAndBind<EventBus, IEventBus>();
    // GetEvents reads _gateway, which is set here alone, so a test that binds its own gateway has
    // to ask that one for events.
    if (!Get<IVornFrameworkGateway>())
        _gateway = Scope().InstantiateAndBind<RecordingGateway, IVornFrameworkGateway>();
    // What a launch's bridge binds for the downloaded content, over content that is all in the package.
    if (!Get<Content::IAddressableService>())
        Scope().InstantiateAndBind<PackagedContent, Content::IAddressableService>();
    Scope().InstantiateAndBind<Content::AddressableProviderBase>();
    Scope().InstantiateAndBind<Content::AddressableCharacterModelControllerProvider>();
    Scope().InstantiateAndBind<Content::AddressableShopUIElementProvider>();
    // Comes last, so that the context finds the bindings made above.
    System<ProjectInitializer>().Initialize();
}

} // namespace Testing
