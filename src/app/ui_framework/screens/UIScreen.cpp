/*
 * Opens and closes a screen by one shared state change, which the plain calls make before their
 * hook and the asynchronous ones after both hooks.
 */
#include "app/ui_framework/screens/UIScreen.h"

#include "engine/base/ScopeExit.h"

namespace Kto::UiFramework {

void UIScreen::Open() {
    if (WarnIfAlready(true))
        return;
    SetOpened(true);
    OnOpened();
}

void UIScreen::Close() {
    if (WarnIfAlready(false))
        return;
    SetOpened(false);
    OnClosed();
}

Task<> UIScreen::OpenAsync() {
    if (_isOpening) {
        Log::Warning("UIScreen {} is already opening", FullTypeName(typeid(*this)));
        co_return;
    }
    if (WarnIfAlready(true))
        co_return;
    // The node stays inactive until the hooks end, so the check above cannot catch a second call
    // meanwhile; this flag does. The scope guard clears it even if a hook throws.
    _isOpening = true;
    const ScopeExit ended{[this] { _isOpening = false; }};
    OnOpened();
    co_await OnOpenedAsync();
    SetOpened(true);
}

Task<> UIScreen::CloseAsync() {
    if (WarnIfAlready(false))
        co_return;
    OnClosed();
    co_await OnClosedAsync();
    SetOpened(false);
}

Task<> UIScreen::WaitForClose() {
    return _isOpened ? NextRaise(&OnCloseEvent, GetDestroyToken()) : Task<>::Completed();
}

bool UIScreen::WarnIfAlready(bool opened) const {
    if (GetNode().IsActive() != opened)
        return false;
    Log::Warning("UIScreen {} already {}", FullTypeName(typeid(*this)), opened ? "opened" : "closed");
    return true;
}

void UIScreen::SetOpened(bool opened) {
    // Node and flag both change before the event is raised, so listeners already see the new
    // state.
    GetNode().SetActive(opened);
    _isOpened = opened;
    (opened ? OnOpenEvent : OnCloseEvent).Raise(*this);
}

} // namespace Kto::UiFramework
