#include "app/ui_framework/screens/UIFrame.h"

namespace Kto::UiFramework {
namespace {

[[noreturn]] void Fail(std::type_index screen, std::string_view problem) {
    throw std::logic_error{fmt::format("UIScreen {} {}", FullTypeName(screen), problem)};
}

} // namespace

void UIFrame::Initialize(const UISettingsData& settings) {
    if (!settings.CanvasRoot)
        throw AssetError{"A Canvas root needs to be provided in data"};
    _canvasRoot = settings.CanvasRoot->Instantiate();
    _canvasRoot->name = CanvasRootName;

    for (const UIScreenConfigData& config : settings.Screens) {
        const std::type_index type = config.UIScreen.GetComponentType();
        if (!_registeredScreens.try_emplace(type, config).second)
            Fail(type, "is registered twice");
        _drawOrder.push_back(type);
        if (!config.CreateOnOpen)
            CreateScreen(config.UIScreen);
    }
    _isInitialized = true;
}

void UIFrame::Close(std::type_index type) {
    const Ref<UIScreen> screen = Find(type);
    if (!screen)
        Fail(type, "is not registered");
    screen->Close();
}

bool UIFrame::BeginOpening(std::type_index type) {
    if (_openingScreens.insert(type).second)
        return true;
    Log::Warning("UIScreen {} is already opening", FullTypeName(type));
    return false;
}

Ref<UIScreen> UIFrame::Find(std::type_index type) const {
    const auto created = _createdScreens.find(type);
    return created == _createdScreens.end() ? nullptr : created->second;
}

Ref<UIScreen> UIFrame::GetCreated(std::type_index type) const {
    Ref<UIScreen> screen = Find(type);
    if (!screen)
        Fail(type, "is not created");
    return screen;
}

const UIScreenConfigData& UIFrame::GetConfig(std::type_index type) const {
    const auto registered = _registeredScreens.find(type);
    if (registered == _registeredScreens.end())
        Fail(type, "is not registered");
    return registered->second;
}

Ref<UIScreen> UIFrame::CreateScreen(const Prefab<UIScreen>& source) {
    const Ref<UIScreen> screen = source.Instantiate(&GetCanvasRoot());
    screen->OnOpenEvent.Subscribe(this, [this](UIScreen& opened) { OnOpened.Raise(opened); });
    screen->OnCloseEvent.Subscribe(this, &UIFrame::HandleClosed);
    screen->GetNode().SetActive(false);
    _createdScreens[source.GetComponentType()] = screen;
    RestoreDrawOrder();
    screen->OnCreated();
    return screen;
}

void UIFrame::RestoreDrawOrder() const {
    for (const std::type_index type : _drawOrder) {
        if (const Ref<UIScreen> screen = Find(type))
            screen->GetNode().SetAsLastSibling();
    }
}

void UIFrame::HandleClosed(UIScreen& screen) {
    const auto registered = _registeredScreens.find(typeid(screen));
    if (registered != _registeredScreens.end() && registered->second.DestroyOnClose) {
        screen.GetNode().Destroy();
        std::erase_if(_createdScreens, [&](const auto& created) { return created.second == &screen; });
    }
    OnClosed.Raise(screen);
}

} // namespace Kto::UiFramework
