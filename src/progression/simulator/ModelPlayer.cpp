/*
 * Keeps a model player's gear and currencies, and decides what to upgrade and what to wear.
 * `Upgrade` and `EquipBest` both rank gear through `IsMoreUseful`. The equipped getters read
 * current levels, but the choice of items dates from the last `EquipBest`, so that has to follow
 * an upgrade.
 */
#include "progression/simulator/ModelPlayer.h"

namespace Combat {
namespace {

constexpr std::array GearPriority{GearType::Weapon, GearType::Chest, GearType::Glove, GearType::Boot};

// Drops the fraction: 12.2 and 12.9 both count as 12, so such items tie and the next stat decides.
int GetWholeStat(const GearData& gear, const StatData* stat, int level) {
    return static_cast<int>(gear.GetStatAtLevel(stat, level));
}

} // namespace

ModelPlayer::ModelPlayer(const StatDatabase& stats, std::string goldId)
    : _goldId(std::move(goldId)),
      _statPrioritiesByGearType{{GearType::Weapon, {stats.Attack, stats.Hp}},
                                {GearType::Chest, {stats.Hp}},
                                {GearType::Glove, {stats.Service, stats.Hp}},
                                {GearType::Boot, {stats.BonusAttack, stats.Hp}}} {}

void ModelPlayer::AddGear(const GearData* gear, int copies) {
    _gear[gear].copies += copies;
}

bool ModelPlayer::Upgrade() {
    std::vector<GearInfo> goals;
    for (const auto& [gear, holding] : _gear) {
        // Each goal is worked out as if this item had all the gold, so the goals together may cost
        // more than there is.
        if (const int reachable = GetReachableLevel(*gear, holding); reachable > holding.level)
            goals.push_back({gear, reachable});
    }
    std::ranges::stable_sort(goals, std::bind_front(&ModelPlayer::IsMoreUseful, this));

    // With 100 gold and two goals of 80 each, the first is paid and the second ends the pass. The
    // first goal is always met in full, so true means at least one level was gained.
    for (const auto& [gear, level] : goals) {
        for (Holding& holding = _gear[gear]; holding.level < level;) {
            if (!TryUpgradeOnce(*gear, holding, _currencies[_goldId]))
                return true;
        }
    }
    return !goals.empty();
}

void ModelPlayer::EquipBest() {
    _equippedGears.clear();
    for (const auto& [gear, holding] : _gear) {
        // A new slot starts as null and takes the first item of its type; on a tie the earlier
        // item stays.
        const GearData*& best = _equippedGears[gear->Type];
        if (!best || IsMoreUseful({gear, holding.level}, {best, _gear.At(best).level}))
            best = gear;
    }
}

OrderedMap<const GearData*, int> ModelPlayer::GetEquippedGear() const {
    OrderedMap<const GearData*, int> levels;
    for (const auto& [type, gear] : _equippedGears)
        levels.Set(gear, _gear.At(gear).level);
    return levels;
}

int ModelPlayer::GetEquippedStat(const StatData* stat) const {
    int sum = 0;
    for (const auto& [slot, gear] : _equippedGears)
        sum += GetWholeStat(*gear, stat, _gear.At(gear).level);
    return sum;
}

// The holding and the gold are copies here, so the step that really spends in `Upgrade` only
// rehearses.
int ModelPlayer::GetReachableLevel(const GearData& gear, Holding holding) const {
    float gold = GetCurrency(_goldId);
    while (TryUpgradeOnce(gear, holding, gold)) {
    }
    return holding.level;
}

bool ModelPlayer::TryUpgradeOnce(const GearData& gear, Holding& holding, float& gold) const {
    const auto cost = gear.Tier->FindAffordableUpgrade(holding.level, holding.copies, gold);
    if (cost) {
        gold -= static_cast<float>(cost->GoldCost);
        holding.copies -= cost->CopiesCost;
        ++holding.level;
    }
    return cost.has_value();
}

// Gear type decides first, in the order of `GearPriority`; within a type, the first stat that
// differs does. Two weapons with attack 20 are told apart by Hp, 50 before 40. Full equality gives
// false, which the sort needs from its comparison.
bool ModelPlayer::IsMoreUseful(GearInfo left, GearInfo right) const {
    if (left.gear->Type != right.gear->Type)
        return std::ranges::find(GearPriority, left.gear->Type) < std::ranges::find(GearPriority, right.gear->Type);
    for (const StatData* stat : _statPrioritiesByGearType.at(left.gear->Type)) {
        const int difference =
            GetWholeStat(*left.gear, stat, left.level) - GetWholeStat(*right.gear, stat, right.level);
        if (difference != 0)
            return difference > 0;
    }
    return false;
}

} // namespace Combat
