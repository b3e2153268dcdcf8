#pragma once

#include "app/configs/GameConfigs.h"
#include "core/Prelude.h"

namespace Combat {

struct StatData;
struct StatDatabase;

/// The player's stats without any gear. It follows the remote settings as they change.
class EconomyData : public Object {
public:
    int GetBaseHp() const { return _gameConfigs->GetSettings().startHp; }
    int GetBaseAtk() const { return _gameConfigs->GetSettings().startAtk; }
    int GetBaseBonusAtk() const { return _gameConfigs->GetSettings().startBonusAtk; }
    int GetBaseService() const { return _gameConfigs->GetSettings().startServe; }

    /// Whichever of those is that stat's; 0 for any other.
    int GetBase(const StatData& stat) const;

private:
    Inject<App::GameConfigs> _gameConfigs{this};
    Inject<const StatDatabase> _statDatabase{this};
};

} // namespace Combat
