#pragma once

#include "menu/landing/IGearTab.h"

// clang-format off
namespace Kto::UiFramework { class UIFrame; }
// clang-format on

namespace Main {

/// The gear tab of the navigation bar that is there.
class NavbarGearTab : public Object, public IGearTab {
public:
    RectTransform& GetGearTabRect() const override;

private:
    Inject<UIFrame> _uiFrame{this};
};

} // namespace Main
