#include "composition/ProjectContext.h"

#include "app/events/EventBus.h"
#include "app/prefs/PlayerPrefDataFactory.h"
#include "app/prefs/SaveService.h"
#include "app/shell/saves/DifficultySave.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/saves/TimerUtil.h"
#include "app/shell/sequencing/RoutineQueue.h"
#include "app/shell/state/GameInfo.h"
#include "app/shell/state/ProjectInputSettings.h"
#include "core/currency/CurrencySave.h"
#include "core/profile/PlayerProfileData.h"
#include "core/profile/PlayerProfileSave.h"
#include "engine/platform/device/Haptics.h"
#include "engine/platform/storage/Preferences.h"
#include "engine/runtime/Application.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Composition {
namespace {

template <class T>
void CreateNewIfNotRead(T& save, bool wasRead) {
    if (!wasRead)
        save.CreateNew();
}

/// Also gives a returning player the initial value of a currency that is new to the game.
void InitializeCurrencies(CurrencySave& save, bool /*wasRead*/) {
    for (const CurrencyData* currency : Assets::GetAll<CurrencyData>()) {
        if (!save.GetCurrencies().Contains(currency->Uid))
            save.ChangeCurrency(currency->Uid, currency->InitialValue, "InitializeCurrency");
    }
}

} // namespace

template <class T>
Ref<T> ProjectContext::LoadSave(void (*onComplete)(T& save, bool wasRead)) {
    const Ref<T> save = Create<T>();
    const bool wasRead = _saveManager->TryLoad(save, T::SaveId);
    if (onComplete)
        onComplete(*save, wasRead);
    return save;
}

template <class... Types>
void ProjectContext::BindAssets() {
    (Bind(&Assets::Get<Types>()), ...);
}

void ProjectContext::OnInjectStart() {
    StandInForTheBridge();
    ApplyDeviceSettings();
    LoadAndBindSaves();
    InstantiateAndBind<PlayerPrefDataFactory, ISavableDataFactory>();
    MakeServices();
    BindDataAssets();
    BindComponents();
    CountSession();
    Get<RoutineQueue>()->Run(true);
    Instantiate<ProjectInputSettings>();
    EndAtRestart();
}

void ProjectContext::OnContextDestroy() {
    InjectContext::OnContextDestroy();
    _saveManager->Flush();
}

/// A scene that is opened on its own, as in a playtest, has not been through the framework's start-up.
void ProjectContext::StandInForTheBridge() {
    if (!Get<IUserPrefs>())
        InstantiateAndBind<SaveService, IUserPrefs>();
    if (!Get<IEventBus>())
        InstantiateAndBind<EventBus, IEventBus>();
}

void ProjectContext::ApplyDeviceSettings() {
    Application::Get().TargetFrameRate = 60;

    constexpr const char* HapticsKey = "Haptics";
    Preferences& preferences = System<Preferences>();
    const int haptics = preferences.GetInt(HapticsKey, 0);
    preferences.SetInt(HapticsKey, haptics);
    preferences.Flush();
    System<Haptics>().isEnabled = haptics == 1;
}

/// Every save is loaded before any is bound, so that whoever is waiting for one finds them all complete.
void ProjectContext::LoadAndBindSaves() {
    const std::tuple saves{
        LoadSave<PlayerSave>(CreateNewIfNotRead),
        LoadSave<CurrencySave>(InitializeCurrencies),
        LoadSave<PlayerProfileSave>(CreateNewIfNotRead),
        LoadSave<DifficultySave>(),
        LoadSave<TimerSave>(),
    };
    std::apply([this](const auto&... save) { (Bind(save), ...); }, saves);
    Bind(_saveManager);
}

/// A service may depend on one that is made later; its `OnReady` then waits for that.
void ProjectContext::MakeServices() {
    InstantiateAndBind<ProjectInfo>();
    InstantiateAndBind<GameInfo>();
    InstantiateAndBind<TimerUtil>();
    InstantiateAndBind<RoutineQueue>();
}

void ProjectContext::BindDataAssets() {
    BindAssets<PlayerProfileData>();
}

void ProjectContext::BindComponents() {
    Bind(Node::Create("RoutineRunner", &GetNode())->AddComponent<RoutineRunner>());
    Bind(_sceneLoader);
}

void ProjectContext::CountSession() {
    const auto sessionCount = Get<ISavableDataFactory>()->Create("session_count", 0);
    sessionCount.Set(sessionCount.Get() + 1);
}

void ProjectContext::EndAtRestart() {
    if (const auto gateway = Get<VornGames::Framework::IVornFrameworkGateway>())
        gateway->OnBeforeRestart.Subscribe(this, &ProjectContext::DestroyNow);
}

} // namespace Composition
