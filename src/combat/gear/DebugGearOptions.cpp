#include "combat/gear/DebugGearOptions.h"

#include "engine/debug/DebugConsole.h"

namespace Combat {

void DebugGearOptions::OnReady() {
    DebugPage page{"Gear"};
    for (const int quantity : {1, 50}) {
        page.AddAction(fmt::format("Add {0} Gear Copies", quantity), [this, quantity] {
            for (const GearData* gear : _gearDatabase->AllGearDatas)
                _gearSave->AddGearCopies(gear->Id, quantity);
        });
    }
    System<DebugConsole>().Add(this, std::move(page));
}

} // namespace Combat
