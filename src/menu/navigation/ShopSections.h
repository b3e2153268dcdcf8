#pragma once

#include "app/Prelude.h"
#include "app/features/IShopSections.h"

// clang-format off
namespace App { struct FeatureDatabase; class IRoadUnlocks; }
namespace Kto::UiFramework { class UIFrame; }
// clang-format on

namespace Main {

/// Leads from anywhere in the menu to a section of the shop: the store tab goes on, which opens the shop, and the
/// shop scrolls to the section once it has built its sections. Nothing happens while the shop is locked.
class ShopSections : public Object, public App::IShopSections {
public:
    void OpenAt(App::ShopSection section) override;

private:
    Inject<UIFrame> _uiFrame{this};
    Inject<const App::FeatureDatabase> _featureDatabase{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
};

} // namespace Main
