#pragma once

#include "app/features/ILandingFocus.h"

// clang-format off
namespace Kto::UiFramework { class UIFrame; }
// clang-format on

namespace Main {

/// The landing's trophy road button and focus layer, for the entrances of buttons that the menu does not own.
class LandingFocus : public Object, public App::ILandingFocus {
public:
    std::optional<Vec3> GetTrophyRoadButtonPosition() const override;
    void SetFocusBackground(bool shown) override;

private:
    Inject<UIFrame> _uiFrame{this};
};

} // namespace Main
