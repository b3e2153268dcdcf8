#pragma once

#include "app/ui_framework/screens/UIFrame.h"
#include "content/liveops/EventConfig.h"
#include "core/injection/BindingScope.h"
#include "core/save/SaveManager.h"
#include "game_support/RecordingGateway.h"
#include "support/EngineTest.h"

namespace Testing {

/// An engine that knows all of the game's types and data, with an injector for the test to fill.
class GameTestBase : public EngineTest {
protected:
    GameTestBase();

    /// What the test binds and makes: `Scope().InstantiateAndBind<ShopService>()`.
    BindingScope& Scope() { return *_scope; }

    template <class T>
    static Ref<T> Get(std::string_view id = {}) {
        return BindingScope::Get<T>(id);
    }

    /// An event config, injected as the bridge injects them at start-up, so that it finds the services of the test.
    static const Content::LiveOps::EventConfig& GetEventConfig(std::string_view name) {
        const auto& config = Assets::Get<Content::LiveOps::EventConfig>(name);
        InjectionContainer::GetInjector().Inject(&config);
        return config;
    }

    /// Binds a frame with these screens, from the bottom up: `MakeFrame({"screens/Shop"})->Open<ShopScreen>()`.
    Ref<UIFrame> MakeFrame(const std::vector<std::string>& screenTemplates);
    /// Server time is unknown until this, and then runs on with the clock.
    static void SetServerTime(std::int64_t unixSeconds = Clock::GetUnixTime());

    /// Quits and launches again on the same data folder, with an empty scope.
    void Relaunch();

private:
    std::optional<BindingScope> _scope{std::in_place};
};

/// For a rule or a screen on its own. Bound at the start are the preferences and their factory, the event bus, the save
/// manager, `ProjectInfo`, `GameInfo`, `TimerUtil`, the routine runner and queue, and the player's, currency, profile,
/// difficulty and timer saves, which are empty. The test adds the rest; a context in it brings no global one.
class GameTest : public GameTestBase {
protected:
    GameTest() { BindBasics(); }

    /// Loads a save from its file, if there is one, and binds and injects it.
    template <class T>
    Ref<T> AddSave(std::string saveId = T::SaveId) {
        const Ref<T> save = Scope().Create<T>();
        Get<SaveManager>()->TryLoad(save, std::move(saveId));
        Scope().Bind(save);
        BindingScope::Inject(save);
        return save;
    }

    /// Binds the game's own asset of a type that has only one.
    template <class T>
    const T& AddAsset() {
        Scope().Bind(&Assets::Get<T>());
        return Assets::Get<T>();
    }

    void Relaunch();

private:
    void BindBasics();
};

/// For rules that work together: all the real saves and services, from the game's own global context.
class ProjectTest : public GameTestBase {
protected:
    /// Bind stand-ins first. The remote configs hold their authored defaults. Call it again after a `Relaunch`.
    void StartProject();

    /// What has been sent to analytics under that name.
    std::vector<Json> GetEvents(std::string_view name) const { return _gateway->GetEvents(name); }

private:
    std::vector<Owned<Object>> _configs;
    Ref<RecordingGateway> _gateway;
};

} // namespace Testing
