#pragma once

#include "app/economy/flow/UIFlowHandler.h"

namespace App {

/// How currencies fly: data/currency_flow.json.
struct UIFlowSettingsData : Asset {
    /// Seconds until the counter starts, for a burst from the top of the screen and for one from the bottom.
    Vec2 DelayTimeByScreenPos;
    UIFlowHandler::Parameters GoldFlowParameters;
    UIFlowHandler::Parameters GemFlowParameters;
    UIFlowHandler::Parameters TicketFlowParameters;

    DESCRIBE(UIFlowSettingsData, (Asset), DelayTimeByScreenPos, GoldFlowParameters, GemFlowParameters,
             TicketFlowParameters)
};

} // namespace App
