/*
 * Builds a console page that wipes the save, marks tutorials as done, shows the session count and
 * edits currency balances. Its actions go through the injected saves, and wiping ends in a
 * restart.
 */
#include "app/debug/DebugSaveOptions.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/shell/restart/NetworkService.h"
#include "core/save/SaveUtils.h"
#include "engine/debug/DebugConsole.h"
#include "engine/platform/storage/Preferences.h"

namespace App {

void DebugSaveOptions::OnReady() {
    DebugPage page{"Save"};
    page.AddAction("ClearSave", [this] { ClearSave(); });
    page.AddAction("SkipTutorials", [this] { SkipTutorials(); });
    page.AddReadOnly("Sessions", [this] { return fmt::to_string(_userPrefs->Get("session_count", 0)); });
    for (const CurrencyData* currency : Assets::Get<CurrencyDatabase>().SortOrderInRewards) {
        const auto get = [this, currency] { return _currencySave->GetValue(currency->Uid); };
        // The field takes a whole balance but the save takes a change, so the present balance is
        // subtracted: with 30 held, entering 100 passes 70 and entering 10 passes -20.
        page.AddNumber<float>(currency->Uid, get, [this, currency, get](float balance) {
            _currencySave->ChangeCurrency(currency->Uid, balance - get(), "Debug");
        });
    }
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugSaveOptions::ClearSave() {
    // Or the saves in memory would be written back as the run ends.
    _saveManager->autoSave = false;
    System<Preferences>().DeleteAll();
    System<Preferences>().Flush();
    SaveUtils::ClearSaveOnDisk();
    // Restarts only after both stores are wiped, so that the new run has no old data to load.
    _gateway->Restart();
}

void DebugSaveOptions::SkipTutorials() {
    _playerSave->ClearIsNewPlayer();
    _userPrefs->Set(NetworkService::ChestQueueTutorialKey, true);
    _userPrefs->Set(NetworkService::EquipGearTutorialKey, true);
}

} // namespace App
