#pragma once

#include "app/configs/ApplicationConfigs.h"
#include "app/prefs/ISavableDataFactory.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace App {

/// Opens the `NoInternetScreen` when the connection is lost, if the configuration asks for that. It never interrupts a
/// player who is still being shown round.
class NetworkService : public Component, public IInjectionReady {
public:
    static constexpr const char* ChestQueueTutorialKey = "chest_queue_tutorial";
    static constexpr const char* EquipGearTutorialKey = "equip_gear_tutorial";

    void OnReady() override { Watch().Forget(); }

private:
    Task<> Watch();
    Task<bool> CheckInternetConnection();
    Task<> WaitCustomRequirements();
    Task<> CheckForInternet();

    Inject<UIFrame> _uiFrame{this};
    Inject<ISavableDataFactory> _savableDataFactory{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<ApplicationConfigs> _applicationConfigs{this};

    DESCRIBE(NetworkService, (Component))
};

} // namespace App
