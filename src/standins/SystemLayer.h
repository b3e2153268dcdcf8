#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Popup.h"

namespace Standins {

/// Opens the template of that name in assets/system/, above all scenes and above whatever was opened before.
template <class T>
Ref<T> OpenOnSystemLayer(std::string_view name) {
    return Prefab<T>{&Assets::Get<Template>(fmt::format("system/{}", name))}.Instantiate(&Canvas::GetSystemLayer());
}

/// Plays a popup's exit, and then destroys it.
inline Task<> Dismiss(Ref<Popup> popup) {
    co_await popup->PlayExit();
    popup->GetNode().Destroy();
}

} // namespace Standins
