#pragma once

#include "combat/gear/GearSave.h"

namespace Combat {

/// The debug console's page "Gear".
class DebugGearOptions : public Object, public IInjectionReady {
public:
    void OnReady() override;

private:
    Inject<const GearDatabase> _gearDatabase{this};
    Inject<GearSave> _gearSave{this};
};

} // namespace Combat
