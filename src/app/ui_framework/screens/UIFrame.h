#pragma once

#include "app/ui_framework/screens/UISettingsData.h"
#include "engine/base/ScopeExit.h"
#include "engine/input/Input.h"

#include <unordered_set>

namespace Kto::UiFramework {

/// The screens of a scene, at most one of each class, under one canvas. There is no stack and no history: each screen
/// opens and closes on its own, and what covers what is fixed by the order of the settings.
///
/// A screen is named by its class. Where that is known only at run time, pass it as `type`, and `T` is then the base
/// class that the screen is returned as.
class UIFrame : public Object {
public:
    static constexpr const char* CanvasRootName = "[UIFrame]";

    Event<UIScreen&> OnOpened;
    Event<UIScreen&> OnClosed;

    /// Once, before anything else.
    void Initialize(const UISettingsData& settings);
    /// Once `Initialize` has listed and created the screens of the settings. Until then, screens that they list may
    /// not be registered yet.
    bool IsInitialized() const { return _isInitialized; }

    template <class T>
    bool IsRegistered() const {
        return _registeredScreens.contains(typeid(T));
    }

    /// Adds a screen that the settings do not list, beneath all that they do. Does nothing if `T` is registered.
    template <std::derived_from<UIScreen> T>
    void TryRegisterScreen(const UIScreenConfigData& config) {
        _registeredScreens.try_emplace(typeid(T), config);
    }

    // These create the screen if need be, and throw if it is not registered.

    template <class T = UIScreen>
    Ref<T> Open(std::type_index type = typeid(T)) {
        const Ref<T> screen = GetOrCreateScreen<T>(type);
        screen->UIScreen::Open();
        return screen;
    }

    template <class T>
    Ref<T> Open(typename T::Payload payload) {
        const Ref<T> screen = GetOrCreateScreen<T>();
        screen->Open(std::move(payload));
        return screen;
    }

    Ref<UIScreen> Open(const Prefab<UIScreen>& screen) { return Open(screen.GetComponentType()); }

    // An opening that runs across frames holds its screen: a second one meanwhile is refused with a warning, and gives
    // null, so that a double tap neither opens a screen twice nor swaps its payload halfway.

    template <class T = UIScreen>
    Task<Ref<T>> OpenAsync(std::type_index type = typeid(T)) {
        if (!BeginOpening(type))
            co_return nullptr;
        const ScopeExit ended{[this, type] { _openingScreens.erase(type); }};
        const Ref<T> screen = co_await GetOrCreateScreenAsync<T>(type);
        co_await screen->UIScreen::OpenAsync();
        co_return screen;
    }

    /// `type` is that of the screen, for a `T` that is only its base.
    template <class T>
    Task<Ref<T>> OpenAsync(typename T::Payload payload, std::type_index type = typeid(T)) {
        if (!BeginOpening(type))
            co_return nullptr;
        const ScopeExit ended{[this, type] { _openingScreens.erase(type); }};
        const Ref<T> screen = co_await GetOrCreateScreenAsync<T>(type);
        co_await screen->OpenAsync(std::move(payload));
        co_return screen;
    }

    Task<Ref<UIScreen>> OpenAsync(const Prefab<UIScreen>& screen) { return OpenAsync(screen.GetComponentType()); }

    template <class T = UIScreen>
    Ref<T> GetOrCreateScreen(std::type_index type = typeid(T)) {
        const Ref<UIScreen> existing = Find(type);
        return (existing ? existing : CreateScreen(GetConfig(type).UIScreen)).template As<T>();
    }

    template <class T = UIScreen>
    Task<Ref<T>> GetOrCreateScreenAsync(std::type_index type = typeid(T)) {
        if (const Ref<UIScreen> existing = Find(type))
            return Task<Ref<T>>::Completed(existing.As<T>());
        return CreateScreenAsync<T>(GetConfig(type).UIScreen);
    }

    // These never create one.

    template <class T = UIScreen>
    bool IsOpened(std::type_index type = typeid(T)) const {
        const Ref<UIScreen> screen = Find(type);
        return screen && screen->IsOpened();
    }

    /// While an `OpenAsync` of it runs.
    template <class T = UIScreen>
    bool IsOpening(std::type_index type = typeid(T)) const {
        return _openingScreens.contains(type);
    }

    /// Open or closed; nothing if it has not been created.
    template <class T>
    Ref<T> FindCreated() const {
        return Find(typeid(T)).template As<T>();
    }

    /// Open or closed. Throws if it has not been created.
    template <class T>
    Ref<T> Get() const {
        return GetCreated(typeid(T)).template As<T>();
    }
    Ref<UIScreen> Get(const Prefab<UIScreen>& screen) const { return GetCreated(screen.GetComponentType()); }

    /// Throws if it has not been created.
    template <class T>
    void Close() {
        Close(typeid(T));
    }
    void Close(std::type_index type);

    Node& GetCanvasRoot() const { return *_canvasRoot; }

    /// What the back key does (Esc on a desktop): taps the back button of the topmost open screen, if that button is
    /// there to be tapped, or else does nothing. A reward or a question that covers it is answered first. Returns
    /// whether it pressed one.
    bool GoBack();

private:
    Ref<UIScreen> Find(std::type_index type) const;
    Ref<UIScreen> GetCreated(std::type_index type) const;
    const UIScreenConfigData& GetConfig(std::type_index type) const;

    Ref<UIScreen> CreateScreen(const Prefab<UIScreen>& source);

    template <class T>
    Task<Ref<T>> CreateScreenAsync(Prefab<UIScreen> source) {
        const Ref<UIScreen> screen = CreateScreen(source);
        co_await screen->OnCreatedAsync();
        co_return screen.As<T>();
    }

    bool BeginOpening(std::type_index type);
    void RestoreDrawOrder() const;
    void HandleClosed(UIScreen& screen);
    void HandleKey(Key key);
    std::vector<Ref<UIScreen>> ListOpenFromTheTop() const;

    std::unordered_map<std::type_index, UIScreenConfigData> _registeredScreens;
    std::unordered_map<std::type_index, Ref<UIScreen>> _createdScreens;
    std::unordered_set<std::type_index> _openingScreens;
    /// The classes of the screens that the settings list, from the bottom up.
    std::vector<std::type_index> _drawOrder;
    Ref<Node> _canvasRoot;
    bool _isInitialized = false;
};

} // namespace Kto::UiFramework
