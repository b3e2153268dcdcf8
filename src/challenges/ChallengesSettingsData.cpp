/*
 * Picks the picture of a reward by trying its type as a currency, a chest and then a gear, and
 * looking its id up in the matching icon map, with the item's own icon as the fallback.
 */
#include "challenges/ChallengesSettingsData.h"

#include "combat/gear/GearData.h"
#include "rewards/chests/ChestData.h"
#include "rewards/kinds/ItemRewards.h"

namespace Challenges {
namespace {

const Sprite* FindOr(const OrderedMap<std::string, const Sprite*>& icons, const std::string& key,
                     const Sprite* fallback) {
    const Sprite* const* found = icons.Find(key);
    // A key that is present but holds null falls back too, just like a missing key.
    return found && *found ? *found : fallback;
}

} // namespace

const Sprite* ChallengesSettingsData::GetSpriteForReward(const IRewardData* reward, bool main) const {
    if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(reward); currency && currency->Currency)
        return FindOr(main ? CurrencyMainIcons : CurrencyPathIcons, currency->Currency->Uid, currency->Currency->Icon);
    if (const auto* chest = dynamic_cast<const Rewards::ChestRewardData*>(reward); chest && chest->ChestData) {
        return FindOr(main ? ChestMainIcons : ChestPathIcons, chest->ChestData->Id,
                      chest->ChestData->ChestVisualData.Icon);
    }
    const auto* gear = dynamic_cast<const Rewards::GearRewardData*>(reward);
    // The exact type is required: a reward derived from the gear reward passes the cast but gets
    // null here.
    if (gear && gear->Gear && typeid(*reward) == typeid(Rewards::GearRewardData))
        return FindOr(main ? GearMainIcons : GearPathIcons, gear->Gear->Id, gear->Gear->Icon);
    return nullptr;
}

} // namespace Challenges
