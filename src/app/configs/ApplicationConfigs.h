#pragma once

#include "app/Prelude.h"
#include "framework/configs/HalyxConfigWrapper.h"

namespace App {

struct ApplicationConfigData {
    /// Whether losing the connection stops play.
    bool checkInternetConnection = false;
    std::string chatInviteLink = "https://chat.ringshot.invalid/invite";
    /// Seconds in the background after which the game starts afresh.
    float applicationPauseDuration = 60;

    DESCRIBE(ApplicationConfigData, (), checkInternetConnection, chatInviteLink, applicationPauseDuration)
};

class ApplicationConfigs : public VornGames::Framework::Configs::HalyxConfigWrapper<ApplicationConfigData> {
public:
    ApplicationConfigs() : HalyxConfigWrapper("Application Configs", "ApplicationConfigData") {}
};

} // namespace App
