#pragma once

#include "app/prefs/IUserPrefs.h"
#include "app/shell/saves/PlayerSave.h"
#include "core/currency/CurrencySave.h"
#include "core/save/SaveManager.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace App {

/// The debug console's page "Save".
class DebugSaveOptions : public Object, public IInjectionReady {
public:
    /// Starts over as on a first launch.
    void ClearSave();

    void OnReady() override;

private:
    /// Makes the player one who has been through every tutorial, as of the next start.
    void SkipTutorials();

    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<SaveManager> _saveManager{this};
    Inject<IUserPrefs> _userPrefs{this};
    Inject<PlayerSave> _playerSave{this};
    Inject<CurrencySave> _currencySave{this};
};

} // namespace App
