#pragma once

#include "app/Prelude.h"
#include "progression/leagues/LeagueSave.h"

// clang-format off
namespace App { struct CurrencyDatabase; class SceneLoader; }
namespace Core { class CurrencySave; }
// clang-format on

namespace Main {

/// The debug console's page "League".
class DebugLeagueOptions : public Object, public IInjectionReady {
public:
    void OnReady() override;

private:
    /// The XP stays as it is, so the next match brings the league back in line with it.
    void GetAllRanks() const;
    void ResetRanks() const;

    Inject<const LeagueData> _leagueData{this};
    Inject<LeagueSave> _leagueSave{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<SceneLoader> _sceneLoader{this};
};

} // namespace Main
