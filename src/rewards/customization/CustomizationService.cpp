/*
 * Joins the three cosmetic collections with the costume fragments, and draws what opponents wear.
 * `OnReady` loads the collections and sets `_fragments`, so calls about ownership or fragments
 * must wait for it. Ordinary and wild fragments share one inventory, the first under their
 * costume's id, the second under an id built from the rarity. Adding fragments does not give the
 * costume: that takes a call to `CompleteCostume`, which `OnReady` also makes for every costume.
 */
#include "rewards/customization/CustomizationService.h"

#include "app/configs/TourConfigs.h"
#include "app/features/IRoadUnlocks.h"

namespace CustomizationSystem {

bool CustomizationService::HasCosmetic(LuckySpinRewardType kind, std::string_view id) const {
    switch (kind) {
    case LuckySpinRewardType::Costume:
    case LuckySpinRewardType::CostumeFragment: return HasCostume(id);
    case LuckySpinRewardType::Trail: return HasTrail(id);
    case LuckySpinRewardType::SmashFX: return HasSmashFX(id);
    default: return false;
    }
}

void CustomizationService::AddCostumeFragment(const std::string& id, int amount) {
    _fragments->AddItem(_itemFactory->Create(id), amount);
    OnCostumeFragmentUpdated.Raise(id, GetCostumeFragmentAmount(id));
}

void CustomizationService::RemoveCostumeFragment(const std::string& id, int amount) {
    _fragments->RemoveItem(id, amount);
    // Raised whatever `RemoveItem` did, with the count read back afterwards rather than the amount
    // asked for.
    OnCostumeFragmentUpdated.Raise(id, GetCostumeFragmentAmount(id));
}

void CustomizationService::CompleteCostume(const CostumeData& costume) {
    // The fragments are kept, so their count goes on passing; asking about ownership first keeps
    // `AddCostume` from being called again at each start.
    if (!HasCostume(costume.Id) && HasCostumeFragment(costume.Id, costume.FragmentCount))
        AddCostume(costume.Id);
}

std::string CustomizationService::GetWildCostumeFragmentId(Rarity rarity) {
    // The enum's number is the index, so the order must match `CosmeticRarity`: Epic is 3 and
    // gives COSTUME_WILD_FRAGMENT_EPIC. Fragments are counted under these ids, so a changed suffix
    // would no longer find the old count.
    static constexpr std::array Suffixes{"COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY", "MYTHIC"};
    // A negative value turns into a huge index here, so the single comparison below covers both
    // ends.
    const auto index = static_cast<std::size_t>(rarity);
    if (index >= Suffixes.size())
        throw std::out_of_range{fmt::format("Unknown rarity for wild costume fragment: {}", static_cast<int>(rarity))};
    return fmt::format("COSTUME_WILD_FRAGMENT_{}", Suffixes[index]);
}

int CustomizationService::GetWildCostumeFragmentAmount(Rarity rarity) const {
    return _fragments->GetAmount(GetWildCostumeFragmentId(rarity));
}

void CustomizationService::AddWildCostumeFragment(Rarity rarity, int amount) {
    _fragments->AddItem(_itemFactory->Create(GetWildCostumeFragmentId(rarity)), amount);
}

void CustomizationService::RemoveWildCostumeFragment(Rarity rarity, int amount) {
    _fragments->RemoveItem(GetWildCostumeFragmentId(rarity), amount);
}

/// The weights come from the backend, and a mistake in them must not keep a match from starting.
template <class T>
const T* CustomizationService::Draw(LuckySpinRewardType kind, const std::vector<const T*>& all,
                                    const T* fallback) const {
    // Replaced only once a drawn id has been found in the list, so an unknown id, or an exception
    // stopped by `RunGuarded`, leaves the fallback.
    const T* drawn = fallback;
    RunGuarded([&] {
        const int tourIndex = _roadUnlocks->GetTourIndex();
        const std::string id = DrawId(_tourConfigs->GetData().GetCustomizationWeights(tourIndex, kind));
        if (const T* cosmetic = FindAsset(all, &T::Id, id))
            drawn = cosmetic;
        else
            Log::Error("The {} weights of tour {} gave '{}', which does not exist", EnumName(kind), tourIndex, id);
    });
    return drawn;
}

const CostumeData* CustomizationService::GetRandomCostume() const {
    return Draw(LuckySpinRewardType::Costume, _database->Costumes, _database->defaultCostume);
}

const TrailData* CustomizationService::GetRandomTrail() const {
    const TrailData* plain = _database->defaultTrail;
    // The shop is asked first, so no trail weights are read while it is locked. Costumes are drawn
    // without this condition.
    return IsShopUnlocked() ? Draw(LuckySpinRewardType::Trail, _database->Trails, plain) : plain;
}

const SmashFXData* CustomizationService::GetRandomSmashFX() const {
    const SmashFXData* plain = _database->defaultSmashFX;
    return IsShopUnlocked() ? Draw(LuckySpinRewardType::SmashFX, _database->SmashFXs, plain) : plain;
}

void CustomizationService::OnReady() {
    // `bind_front` fixes the database as the object of the lookup, which leaves `Load` a function
    // of the id alone.
    const auto load = [this](CosmeticCollection& collection, const CosmeticData& defaultItem, auto find) {
        collection.Load(*_inventoryService, *_savableDataFactory, defaultItem, std::bind_front(find, &*_database));
    };

    load(_costumes, *_database->defaultCostume, &CustomizationDatabase::GetCostume);
    _fragments = _inventoryService->GetOrAddInventory("customize_costume_fragments_inventory");
    // Needs the costumes and the fragments loaded above. It also catches a costume whose price has
    // dropped: with 40 fragments held and `FragmentCount` lowered from 50 to 30, the player gets
    // it here.
    for (const CostumeData* costume : _database->Costumes)
        CompleteCostume(*costume);
    load(_trails, *_database->defaultTrail, &CustomizationDatabase::GetTrail);
    load(_smashFXs, *_database->defaultSmashFX, &CustomizationDatabase::GetSmashFX);
    // Set last, so events raised while loading, such as `OnCostumeAdded` from `CompleteCostume`,
    // arrive while `IsReady` is still false.
    _isReady = true;
}

bool CustomizationService::IsShopUnlocked() const {
    return _roadUnlocks->IsFeatureUnlocked(_featureDatabase->Shop);
}

} // namespace CustomizationSystem
