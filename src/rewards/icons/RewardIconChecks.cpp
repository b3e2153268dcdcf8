/*
 * Walks the loaded item tables and remembers the first item seen with each picture. One IconOwners
 * serves all tables, so a trail and a piece of gear with the same sprite clash just as two trails
 * do. Problems go to the caller's list and the walk goes on, so one run reports them all. The
 * generic pictures come last, because they are looked up among the owners found before.
 */
#include "rewards/icons/RewardIconChecks.h"

#include "combat/gear/GearData.h"
#include "core/currency/CurrencyData.h"
#include "engine/assets/TableCheck.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"

namespace Rewards {
namespace {

/// The items seen so far by their picture, so that a second one with the same picture is named beside the first.
class IconOwners {
public:
    explicit IconOwners(std::vector<std::string>& problems) : _problems(problems) {}

    void Add(std::string_view file, const std::string& item, const void* icon, std::string_view iconName) {
        const TableCheck check{_problems, std::string{file}};
        if (!check.Require(icon != nullptr, "'{}' has no icon", item))
            return;
        // The first owner stays in the map: if A, B and C share a picture, B and C are each
        // reported beside A.
        const auto [owner, isNew] = _owners.try_emplace(icon, item);
        check.Require(isNew, "'{}' shows the icon '{}' of '{}'", item, iconName, owner->second);
    }

    void Add(std::string_view file, const std::string& item, const Sprite* icon) {
        // A missing sprite has no name to read, so it passes on an empty one and is reported as
        // having no icon.
        Add(file, item, icon, icon ? icon->GetAssetName() : "");
    }

    /// Keys of downloadable pictures are compared as text.
    void AddKey(std::string_view file, const std::string& item, const std::string& key) {
        // The set holds equal texts once, so two items with the same key get the same address and
        // clash in the map. An empty key becomes null and counts as no icon.
        const std::string* known = key.empty() ? nullptr : &*_keys.insert(key).first;
        Add(file, item, known, key);
    }

    const std::string* FindOwner(const Sprite* icon) const {
        const auto owner = _owners.find(icon);
        return owner == _owners.end() ? nullptr : &owner->second;
    }

private:
    std::vector<std::string>& _problems;
    std::map<const void*, std::string> _owners;
    // Its elements must keep their addresses while it grows, since `_owners` uses them as keys. A
    // vector of strings would move them.
    std::set<std::string> _keys;
};

} // namespace

void CheckRewardIcons(std::vector<std::string>& problems, std::span<const GenericIcon> generics) {
    IconOwners owners{problems};
    for (const CurrencyData* currency : Assets::GetAll<CurrencyData>())
        owners.Add("data/currencies.json", currency->Uid, currency->Icon);
    for (const Combat::GearData* gear : Assets::GetAll<Combat::GearData>())
        owners.Add("data/combat/gear.json", gear->Id, gear->Icon);
    for (const ChestData* chest : Assets::GetAll<ChestData>())
        owners.Add("data/chests/chests.json", chest->Id, chest->ChestVisualData.Icon);
    for (const auto* costume : Assets::GetAll<CustomizationSystem::CostumeData>())
        owners.AddKey("data/cosmetics/costumes.json", costume->Id, costume->IconAsset);
    for (const auto* trail : Assets::GetAll<CustomizationSystem::TrailData>())
        owners.Add("data/cosmetics/trails.json", trail->Id, trail->Icon);
    for (const auto* effect : Assets::GetAll<CustomizationSystem::SmashFXData>())
        owners.Add("data/cosmetics/smash_effects.json", effect->Id, effect->Icon);

    // Generic pictures are not added as owners, so two of them may share one picture.
    for (const GenericIcon& generic : generics) {
        const TableCheck check{problems, generic.where};
        if (!check.Require(generic.icon != nullptr, "it shows no picture for any item"))
            continue;
        if (const std::string* owner = owners.FindOwner(generic.icon))
            check.Require(false, "its picture for any item is the icon of '{}', and would show that item", *owner);
    }
}

} // namespace Rewards
