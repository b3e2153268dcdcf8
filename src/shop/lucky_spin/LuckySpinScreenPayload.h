#pragma once

#include "app/Prelude.h"
#include "app/configs/ShopPacks.h"
#include "app/ui_framework/screens/UIScreen.h"

namespace LuckySpinSystem {

/// How the wheel is opened.
struct LuckySpinScreenPayload {
    LuckySpinPack LuckySpinPack;
    int SpinCount = 0;
    int Seed = 0;
    /// "free", "rewarded", "paid", or "interrupted" for a batch that reopens.
    std::string PurchaseType;
};

/// What the wheel's screen is to those who open it without knowing the screen: the shop's rules open it through this.
using LuckySpinWheelScreen = UIScreenWith<LuckySpinScreenPayload>;

} // namespace LuckySpinSystem
