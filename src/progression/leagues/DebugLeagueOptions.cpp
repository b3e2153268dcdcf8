/*
 * Adds two actions to the debug console that move the player to the top of the ladder or back to
 * its start.
 */
#include "progression/leagues/DebugLeagueOptions.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/shell/sequencing/SceneLoader.h"
#include "core/currency/CurrencySave.h"
#include "engine/debug/DebugConsole.h"

namespace Main {

void DebugLeagueOptions::OnReady() {
    DebugPage page{"League"};
    page.AddAction("Get All Ranks", [this] { GetAllRanks(); });
    page.AddAction("Reset Ranks", [this] { ResetRanks(); });
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugLeagueOptions::GetAllRanks() const {
    // Passing the difference lands exactly on the last rank's UpThreshold: with 120 points and a
    // top of 1000, it adds 880.
    const int top = _leagueData->leagues.back().ranks.back().UpThreshold;
    _leagueSave->UpdateLeagueRanking(*_leagueData, top - _leagueSave->GetPoints());
}

void DebugLeagueOptions::ResetRanks() const {
    _leagueSave->SetLeaguePoints(0);
    // The best points and rank ever reached survive the reset, because both setters only raise
    // them.
    _leagueSave->SetLeagueAndRank({});
    const std::string& xp = _currencyDatabase->Xp()->Uid;
    _currencySave->ChangeCurrency(xp, -_currencySave->GetValue(xp), "debug");
    _sceneLoader->ChangeScene("MainScene");
}

} // namespace Main
