#pragma once

#include "app/Prelude.h"

namespace App {

/// When flying currencies land: data/currency_flow.json. How each one looks is in its row of data/currencies.json.
struct UIFlowSettingsData : Asset {
    /// Seconds until the counter starts, for a burst from the top of the screen and for one from the bottom.
    Vec2 DelayTimeByScreenPos;

    DESCRIBE(UIFlowSettingsData, (Asset), DelayTimeByScreenPos)
};

} // namespace App
