#pragma once

#include "app/Prelude.h"
#include "core/rewards/IRewardData.h"
#include "engine/debug/DebugPage.h"
#include "rewards/customization/CosmeticData.h"

// clang-format off
namespace App { struct CurrencyDatabase; }
namespace CustomizationSystem { class CustomizationService; }
namespace InventorySystem { class Inventory; class InventoryService; }
namespace Rewards { class RewardProcessor; }
// clang-format on

namespace CustomizationSystem::Debugging {

/// The debug console's page "Customization": unlock or take back every costume, trail and smash effect, and grant one
/// costume by its id as a reward would, through the fallback of one already owned. Below that, what a tester does to
/// one chosen cosmetic: grant it as a reward and see it revealed, add or remove it, its fragments and the wild
/// fragments of a rarity, and log the inventories.
class DebugCustomizationOptions : public Object, public IInjectionReady, public IUnbind {
public:
    void OnReady() override;
    void OnUnbind() override;

    /// Writes one log line: the inventory's id, ":\n", and a line "id,amount" for each slot.
    static void LogInventory(const InventorySystem::Inventory& inventory);

private:
    void AddMonitorOptions(Engine::DebugPage& page);

    void UnlockCostumes();
    /// Takes back every costume but the default and empties its fragments, owned or not. What is worn stays.
    void ResetCostumes();
    void UnlockTrails();
    void ResetTrails();
    void UnlockSmashFXs();
    void ResetSmashFXs();
    void UnlockCostumeWithId();

    /// Grants it through the game's reward processor and reveals the first of what was granted.
    void GrantAndReveal(const RewardDataPtr& reward, bool preview = false);
    void LogInventories() const;

    Inject<const CustomizationDatabase> _customizationDatabase{this};
    Inject<CustomizationService> _customizationService{this};
    Inject<InventorySystem::InventoryService> _inventoryService{this};
    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};

    std::string _costumeID;
    // The cosmetics that the lower options act on, by their place in the database.
    int _costume = 0;
    int _trail = 0;
    int _smashFX = 0;
    CosmeticRarity _inputRarity = CosmeticRarity::Common;
};

} // namespace CustomizationSystem::Debugging
