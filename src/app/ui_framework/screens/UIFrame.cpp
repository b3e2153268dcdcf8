#include "app/ui_framework/screens/UIFrame.h"

#include "app/ui_framework/screens/GoesBack.h"
#include "app/ui_framework/screens/TouchShield.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Popup.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/HitTest.h"

namespace Kto::UiFramework {
namespace {

[[noreturn]] void Fail(std::type_index screen, std::string_view problem) {
    throw std::logic_error{fmt::format("UIScreen {} {}", FullTypeName(screen), problem)};
}

/// The buttons of a screen that go back: those marked so, and the close buttons of its popups. A marked tab that is on
/// already leads nowhere: the navigation bar's home tab goes back from the others, and not from itself.
std::vector<Ref<Button>> FindBackButtons(const UIScreen& screen) {
    std::vector<Ref<Button>> buttons;
    for (const Ref<GoesBack>& marked : screen.GetNode().GetComponentsInChildren<GoesBack>()) {
        const Ref<Toggle> tab = marked->GetNode().GetComponent<Toggle>();
        if (!tab || !tab->IsOn())
            buttons.push_back(marked->GetNode().GetComponent<Button>());
    }
    for (const Ref<Popup>& popup : screen.GetNode().GetComponentsInChildren<Popup>()) {
        if (Button& close = popup->GetCloseButton(); close.GetNode().IsActiveInHierarchy())
            buttons.emplace_back(&close);
    }
    std::erase(buttons, nullptr);
    return buttons;
}

/// Whether a tap on its middle would reach it: nothing covers it, and nothing keeps it from reacting.
bool CanBeTapped(const Button& button) {
    if (!button.IsInteractable())
        return false;
    const Ref<Node> hit = HitTest(button.GetNode().GetComponent<RectTransform>()->GetScreenRect().GetCenter());
    return hit && (hit == &button.GetNode() || hit->IsBelow(button.GetNode()));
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
    System<Input>().OnKey.Subscribe(this, &UIFrame::HandleKey);
}

bool UIFrame::GoBack() {
    // A screen on its way in is not drawn yet, but what it brings (a reveal, say) comes before what lies beneath.
    const bool isAnyOpening = !_openingScreens.empty() || std::ranges::any_of(_createdScreens, [](const auto& created) {
        return created.second && created.second->IsOpening();
    });
    if (isAnyOpening)
        return false;
    for (const Ref<UIScreen>& screen : ListOpenFromTheTop()) {
        const std::vector<Ref<Button>> buttons = FindBackButtons(*screen);
        if (buttons.empty())
            continue;
        // The topmost screen that has a way back decides; if it cannot be tapped now, what covers it comes first.
        const auto tappable =
            std::ranges::find_if(buttons, [](const Ref<Button>& button) { return CanBeTapped(*button); });
        if (tappable == buttons.end())
            return false;
        (*tappable)->Click();
        return true;
    }
    return false;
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
    if (screen->fullScreen)
        screen->GetNode().GetOrAddComponent<TouchShield>();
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

void UIFrame::HandleKey(Key key) {
    // A text field that has the focus takes Esc itself, to let go of it. The frame hears the key first, since the field
    // subscribes only when it takes the focus.
    if ((key == Key::Escape || key == Key::Back) && !TextInput::GetFocused())
        GoBack();
}

std::vector<Ref<UIScreen>> UIFrame::ListOpenFromTheTop() const {
    std::vector<Ref<UIScreen>> open;
    const std::span<const Owned<Node>> children = GetCanvasRoot().GetChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const Ref<UIScreen> screen = (*child)->GetComponent<UIScreen>();
        if (screen && screen->IsOpened() && (*child)->IsActiveInHierarchy())
            open.push_back(screen);
    }
    return open;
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
