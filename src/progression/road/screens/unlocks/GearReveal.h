#pragma once

#include "app/features/IGearReveal.h"

// clang-format off
namespace Combat { struct GearDatabase; }
namespace Kto::UiFramework { class UIFrame; }
// clang-format on

namespace Progression {

/// Opens the gear screen for gear that another part of the menu has given.
class GearReveal : public Object, public App::IGearReveal {
public:
    Ref<UIScreen> Open(std::string_view gearId, int amount) override;

private:
    Inject<UIFrame> _uiFrame{this};
    Inject<const Combat::GearDatabase> _gearDatabase{this};
};

} // namespace Progression
