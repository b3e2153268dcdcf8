/*
 * Picks a stat's starting value by comparing ids with the database's four known stats, so a
 * different StatData object with the same id gets the same value.
 */
#include "combat/stats/EconomyData.h"

#include "combat/stats/StatData.h"

namespace Combat {

int EconomyData::GetBase(const StatData& stat) const {
    if (stat.Id == _statDatabase->Hp->Id)
        return GetBaseHp();
    if (stat.Id == _statDatabase->Attack->Id)
        return GetBaseAtk();
    if (stat.Id == _statDatabase->BonusAttack->Id)
        return GetBaseBonusAtk();
    return stat.Id == _statDatabase->Service->Id ? GetBaseService() : 0;
}

} // namespace Combat
