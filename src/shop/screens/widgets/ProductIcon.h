#pragma once

#include "app/ui_framework/helpers/PreloaderView.h"
#include "engine/ui/Ui.h"

namespace Shop {
class ShopService;
} // namespace Shop

namespace Shop::UI::ProductIcon {

/// Puts the picture of that content key in `icon`, hidden behind the preloader's wheel while it comes and replaced by
/// the preloader's failed look if it does not. A cancelled load leaves both as they are, for whoever cancelled it.
Task<> Load(Ref<ShopService> shopService, Ref<Image> icon, Ref<Kto::UI::PreloaderView> preloader, std::string key,
            CancellationToken token);

} // namespace Shop::UI::ProductIcon
