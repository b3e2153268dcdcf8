#pragma once

#include "app/configs/RewardEnums.h"
#include "rewards/customization/CosmeticCollection.h"

// clang-format off
namespace App { struct FeatureDatabase; class TourConfigs; }
namespace App { class IRoadUnlocks; }
// clang-format on

namespace CustomizationSystem {

/// Which costumes, trails and smash effects the player owns and wears, and what the opponents wear. Adding one that is
/// owned does nothing; wearing one does not ask whether it is owned; removing one leaves it worn.
class CustomizationService : public Object, public IInjectionReady {
    CosmeticCollection _costumes{{"Costume", "customize_costumes_inventory", "CustomizationService_activeCostume"}};
    CosmeticCollection _trails{{"Trail", "customize_trails_inventory", "CustomizationService_activeTrail"}};
    CosmeticCollection _smashFXs{{"Smash FX", "customize_smashfxs_inventory", "CustomizationService_activeSmashFX"}};

public:
    using Rarity = CosmeticRarity;
    using IdEvent = Event<const std::string&>;

    IdEvent& OnCostumeAdded = _costumes.OnAdded;
    IdEvent& OnTrailAdded = _trails.OnAdded;
    IdEvent& OnSmashFXAdded = _smashFXs.OnAdded;
    IdEvent& OnCostumeRemoved = _costumes.OnRemoved;
    IdEvent& OnTrailRemoved = _trails.OnRemoved;
    IdEvent& OnSmashFXRemoved = _smashFXs.OnRemoved;
    /// The costume's id, and how many of its fragments are held now.
    Event<const std::string&, int> OnCostumeFragmentUpdated;
    IdEvent& OnActiveCostumeChanged = _costumes.OnActiveChanged;
    IdEvent& OnActiveTrailChanged = _trails.OnActiveChanged;
    IdEvent& OnActiveSmashFXChanged = _smashFXs.OnActiveChanged;

    bool IsReady() const { return _isReady; }

    /// For fragments it asks about their costume. A currency is never owned.
    bool HasCosmetic(LuckySpinRewardType kind, std::string_view id) const;

    const CostumeData* GetDefaultCostume() const { return _database->defaultCostume; }

    const std::vector<const CostumeData*>& GetAllCostumes() const { return _database->Costumes; }
    bool HasCostume(std::string_view id) const { return _costumes.Has(id); }
    void AddCostume(const std::string& id) { _costumes.Add(id); }
    void RemoveCostume(const std::string& id) { _costumes.Remove(id); }
    const CostumeData* GetActiveCostume() const { return static_cast<const CostumeData*>(_costumes.GetActive()); }
    void SetActiveCostume(const CostumeData& costume) { _costumes.SetActive(costume); }

    const std::vector<const TrailData*>& GetAllTrails() const { return _database->Trails; }
    bool HasTrail(std::string_view id) const { return _trails.Has(id); }
    void AddTrail(const std::string& id) { _trails.Add(id); }
    void RemoveTrail(const std::string& id) { _trails.Remove(id); }
    const TrailData* GetActiveTrailData() const { return static_cast<const TrailData*>(_trails.GetActive()); }
    void SetActiveTrail(const TrailData& trail) { _trails.SetActive(trail); }

    const std::vector<const SmashFXData*>& GetAllSmashFXs() const { return _database->SmashFXs; }
    bool HasSmashFX(std::string_view id) const { return _smashFXs.Has(id); }
    void AddSmashFX(const std::string& id) { _smashFXs.Add(id); }
    void RemoveSmashFX(const std::string& id) { _smashFXs.Remove(id); }
    const SmashFXData* GetActiveSmashFX() const { return static_cast<const SmashFXData*>(_smashFXs.GetActive()); }
    void SetActiveSmashFX(const SmashFXData& smashFX) { _smashFXs.SetActive(smashFX); }

    int GetCostumeFragmentAmount(std::string_view id) const { return _fragments->GetAmount(id); }
    bool HasCostumeFragment(std::string_view id, int amount) const { return _fragments->HasItem(id, amount); }
    /// Only counts them; see `CompleteCostume`.
    void AddCostumeFragment(const std::string& id, int amount);
    void RemoveCostumeFragment(const std::string& id, int amount);
    /// Gives the costume if its fragments are all there. They are kept, on purpose.
    void CompleteCostume(const CostumeData& costume);

    /// Wild fragments belong to a rarity rather than to a costume, and raise no event.
    static std::string GetWildCostumeFragmentId(Rarity rarity);
    int GetWildCostumeFragmentAmount(Rarity rarity) const;
    void AddWildCostumeFragment(Rarity rarity, int amount);
    void RemoveWildCostumeFragment(Rarity rarity, int amount);

    /// For a computer opponent, by the weights of the player's tour. Never null. Opponents keep to the default trail
    /// and smash effect until the player can shop for others.
    const CostumeData* GetRandomCostume() const;
    const TrailData* GetRandomTrail() const;
    const SmashFXData* GetRandomSmashFX() const;

    void OnReady() override;

private:
    template <class T>
    const T* Draw(LuckySpinRewardType kind, const std::vector<const T*>& all, const T* fallback) const;
    bool IsShopUnlocked() const;

    Inject<InventorySystem::InventoryService> _inventoryService{this};
    Inject<InventorySystem::ItemFactory> _itemFactory{this};
    Inject<const CustomizationDatabase> _database{this};
    Inject<ISavableDataFactory> _savableDataFactory{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    Inject<const FeatureDatabase> _featureDatabase{this};
    Inject<TourConfigs> _tourConfigs{this};
    Ref<InventorySystem::Inventory> _fragments;
    bool _isReady = false;
};

} // namespace CustomizationSystem
