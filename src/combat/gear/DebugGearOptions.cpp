#include "combat/gear/DebugGearOptions.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "combat/gear/screens/GearInfoScreen.h"
#include "combat/gear/screens/GearMenuScreen.h"
#include "engine/debug/DebugConsole.h"

namespace Combat {
namespace {

/// The screens that show gear have to show the new copies. The frame is the current scene's, if it has one.
void RefreshOpenScreens() {
    const Ref<UIFrame> frame = InjectionContainer::GetInjector().Get<UIFrame>();
    if (!frame)
        return;
    if (frame->IsOpened<GearMenuScreen>())
        frame->Get<GearMenuScreen>()->Refresh();
    if (frame->IsOpened<GearInfoScreen>())
        frame->Get<GearInfoScreen>()->Refresh();
}

} // namespace

void DebugGearOptions::OnReady() {
    DebugPage page{"Gear"};
    for (const int quantity : {1, 50}) {
        page.AddAction(fmt::format("Add {0} Gear Copies", quantity), [this, quantity] {
            for (const GearData* gear : _gearDatabase->AllGearDatas)
                _gearSave->AddGearCopies(gear->Id, quantity);
            RefreshOpenScreens();
        });
    }
    System<DebugConsole>().Add(this, std::move(page));
}

} // namespace Combat
