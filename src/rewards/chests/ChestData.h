#pragma once

#include "combat/gear/GearTierData.h"
#include "core/rewards/IRewardData.h"
#include "core/toolbox/values/MinMax.h"
#include "engine/render/sprites/Sprite.h"

namespace Rewards {

/// A chest's picture, and the pieces that open. The pieces share one square frame and are laid over each other: open,
/// as `LidOpen`, `Shine`, `Bottom`; shut, as `Bottom`, `LidShadow`, `LidClosed`.
struct ChestVisualData {
    const Sprite* Icon = nullptr;
    const Sprite* LidOpen = nullptr;
    const Sprite* LidClosed = nullptr;
    const Sprite* LidShadow = nullptr;
    const Sprite* Shine = nullptr;
    const Sprite* Bottom = nullptr;

    DESCRIBE(ChestVisualData, (), Icon, LidOpen, LidClosed, LidShadow, Shine, Bottom)
};

/// What opening a chest can give. Each pull is one item, all equally likely, of the gear that the player's tours have
/// brought; the item's tier says how many copies, and a tier with none is not pulled.
struct ChestData : Asset {
    /// The copies in one pull, authored as a list by tour index.
    class TierCounts {
    public:
        static constexpr int MaxTours = 12;

        /// 0 for a tour that is not listed.
        int GetTierCount(int tourIndex) const;

        void Read(const Reader& reader);

    private:
        std::vector<int> _byTour;
    };

    std::string Id;
    Rewards::ChestVisualData ChestVisualData;
    /// How long it takes to unlock in the queue.
    int OpenDelaySeconds = 0;
    RewardDataPtr GuaranteedReward;
    /// Before the tour's multiplier.
    MinMaxInt GoldAmount;
    MinMaxInt GemAmount;
    MinMaxInt TicketAmount;
    MinMaxInt PullCount = MinMaxInt::Exactly(1);
    bool UniquePulls = false;
    std::string Label;

    OrderedMap<const Combat::GearTierData*, int> GetQuantityForTour(int tourIndex) const;

private:
    OrderedMap<const Combat::GearTierData*, TierCounts> _tierQuantities;

    DESCRIBE(ChestData, (Asset), Id, ChestVisualData, OpenDelaySeconds, GuaranteedReward, GoldAmount, GemAmount,
             TicketAmount, PullCount, UniquePulls, Label, _tierQuantities)
};

struct ChestDatabase : Asset {
    std::vector<const ChestData*> AllChests;
    /// Offered for an ad after another chest has been opened.
    const ChestData* FreeWithAdChest = nullptr;

    /// Null for an unknown id.
    const ChestData* TryGetChestData(std::string_view id) const { return FindAsset(AllChests, &ChestData::Id, id); }
    /// The same, but an unknown id is also logged as an error.
    const ChestData* GetChestData(std::string_view id) const;

    DESCRIBE(ChestDatabase, (Asset), AllChests, FreeWithAdChest)
};

} // namespace Rewards
