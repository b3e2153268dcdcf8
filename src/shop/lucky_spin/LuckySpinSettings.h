#pragma once

#include "app/ui_framework/screens/UIScreen.h"

namespace LuckySpinSystem {

/// "data/shop/lucky_spin.json": what the shop's rules need to know of the lucky spin's screens.
struct LuckySpinSettings : Asset {
    /// The wheel, a `LuckySpinWheelScreen`, which the shop reopens for a batch that waits.
    Prefab<UIScreen> wheelScreen;

    DESCRIBE(LuckySpinSettings, (Asset), wheelScreen)
};

} // namespace LuckySpinSystem
