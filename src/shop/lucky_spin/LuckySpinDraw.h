#pragma once

#include "app/configs/ShopConfigs.h"
#include "engine/base/SubtractiveRandom.h"
#include "shop/lucky_spin/LuckySpinSlot.h"

#include <functional>

namespace LuckySpinSystem {

/// The wheel's chance: every slot and every wait of one wheel comes from one generator seeded by the batch, so a batch
/// that is reopened with its seed shows the same slots. A category is drawn by its weight, then an item of it by the
/// items' weights; a cosmetic that the player owns gives way to one that they do not, or else to gold.
///
/// Keeps what it needs of the pack and the shop settings; it makes no allocation once it has drawn a few slots.
class LuckySpinDraw {
public:
    /// Whether the player already has the cosmetic of that kind and id.
    using IsOwned = std::function<bool(LuckySpinRewardType, std::string_view)>;

    /// The pack must have passed `FindPackProblem`.
    LuckySpinDraw(LuckySpinPack pack, int seed, const ShopConfigData& config, IsOwned isOwned);

    const LuckySpinPack& GetPack() const { return _pack; }
    /// Each category once for each point of its weight.
    const std::vector<const LuckySpinRewardData*>& GetPickList() const { return _pickList; }

    /// Into `slot`, which keeps the memory of its texts from one draw to the next.
    void Draw(LuckySpinSlot& slot);
    LuckySpinSlot Draw() {
        LuckySpinSlot slot;
        Draw(slot);
        return slot;
    }
    /// What an owned cosmetic of that category is worth in gold, which a slot gives in its place when the player owns
    /// everything that could stand in for it.
    int GetGoldInstead(const LuckySpinRewardData& category, const LuckySpinRewardItem& item) const;
    /// In [0, 1), from the same sequence as the slots.
    double NextDouble() { return _random.NextDouble(); }

private:
    struct Candidate {
        const LuckySpinRewardItem* item;
        const LuckySpinRewardData* category;
    };

    bool IsOwnedIn(const LuckySpinRewardData& category, const LuckySpinRewardItem& item) const;
    void DrawGoldInstead(const LuckySpinRewardData& category, const LuckySpinRewardItem& item, LuckySpinSlot& slot);

    LuckySpinPack _pack;
    SubtractiveRandom _random;
    float _goldPerGem;
    std::vector<RewardTypeRarityGemConversionPair> _gemValues;
    IsOwned _isOwned;
    std::vector<const LuckySpinRewardData*> _pickList;
    std::vector<Candidate> _candidates;
};

} // namespace LuckySpinSystem
