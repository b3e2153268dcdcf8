/*
 * Describes cosmetic rewards twice: as data that says what to give, and as info that says what was
 * granted. Code that handles any cosmetic can use the two base types, while the derived ones keep
 * a pointer of the exact type. The cosmetics are held by plain pointers and are not owned here, so
 * they must outlive the rewards.
 */
#pragma once

#include "app/configs/RewardEnums.h"
#include "core/rewards/IRewardData.h"
#include "core/rewards/RewardInfo.h"
#include "rewards/customization/CosmeticData.h"

namespace Rewards {

using CustomizationSystem::CosmeticData;
using CustomizationSystem::CostumeData;
using CustomizationSystem::SmashFXData;
using CustomizationSystem::TrailData;

/// A reward that names a cosmetic.
struct CosmeticRewardData : IRewardData, IIdentifiable {
    /// Null when the backend named one that this version does not have.
    virtual const CosmeticData* GetCosmetic() const = 0;
    // Tells a whole costume from its fragments, for which GetCosmetic can return the same costume.
    virtual LuckySpinRewardType GetKind() const = 0;

    // An empty id stands for a missing cosmetic, so callers can ask for the id without testing the
    // pointer first.
    std::string GetId() const final { return GetCosmetic() ? GetCosmetic()->Id : ""; }
};

/// `{ "kind": "Costume", "Costume": "ninja" }`
struct CostumeRewardData : CosmeticRewardData {
    const CostumeData* Costume;

    explicit CostumeRewardData(const CostumeData* costume = nullptr) : Costume(costume) {}

    const CosmeticData* GetCosmetic() const override { return Costume; }
    LuckySpinRewardType GetKind() const override { return LuckySpinRewardType::Costume; }

    DESCRIBE(CostumeRewardData, (), Costume)
};

/// `{ "kind": "CostumeFragment", "Costume": "ninja", "Amount": 5 }`
struct CostumeFragmentRewardData : CosmeticRewardData {
    const CostumeData* Costume;
    // Counts fragments, not costumes. The other cosmetic rewards have no such field, as they give
    // one whole item.
    int Amount;

    explicit CostumeFragmentRewardData(const CostumeData* costume = nullptr, int amount = 0)
        : Costume(costume), Amount(amount) {}

    const CosmeticData* GetCosmetic() const override { return Costume; }
    LuckySpinRewardType GetKind() const override { return LuckySpinRewardType::CostumeFragment; }

    // The names match the keys in the example above, so the two have to be kept in step.
    DESCRIBE(CostumeFragmentRewardData, (), Costume, Amount)
};

/// `{ "kind": "Trail", "Trail": "leaves" }`
struct TrailRewardData : CosmeticRewardData {
    const TrailData* Trail;

    explicit TrailRewardData(const TrailData* trail = nullptr) : Trail(trail) {}

    const CosmeticData* GetCosmetic() const override { return Trail; }
    LuckySpinRewardType GetKind() const override { return LuckySpinRewardType::Trail; }

    DESCRIBE(TrailRewardData, (), Trail)
};

/// `{ "kind": "SmashFX", "SmashFX": "confetti" }`
struct SmashFXRewardData : CosmeticRewardData {
    const SmashFXData* SmashFX;

    explicit SmashFXRewardData(const SmashFXData* smashFX = nullptr) : SmashFX(smashFX) {}

    const CosmeticData* GetCosmetic() const override { return SmashFX; }
    LuckySpinRewardType GetKind() const override { return LuckySpinRewardType::SmashFX; }

    DESCRIBE(SmashFXRewardData, (), SmashFX)
};

/// A cosmetic, or fragments of one, as it was granted.
struct CosmeticRewardInfo : IRewardInfo {
    // Must not be null, since ToString reads its name. Reward data may hold null, so test its
    // pointer before making an info from it.
    const CosmeticData* Cosmetic;
    int Amount;

    CosmeticRewardInfo(const CosmeticData* cosmetic, int amount) : Cosmetic(cosmetic), Amount(amount) {}

    int GetAmount() const final { return Amount; }
    std::string ToString() const { return fmt::format("({} - {})", Cosmetic->Name, Amount); }
};

// `Costume` and the base's `Cosmetic` are set from one argument and must keep naming the same
// item; the second pointer only spares a cast.
struct CostumeRewardInfo : CosmeticRewardInfo {
    const CostumeData* Costume;

    explicit CostumeRewardInfo(const CostumeData* costume) : CosmeticRewardInfo(costume, 1), Costume(costume) {}
};

// A type of its own, so that 5 fragments of a costume are not taken for the costume, although both
// name the same cosmetic.
struct CostumeFragmentRewardInfo : CosmeticRewardInfo {
    const CostumeData* Costume;

    CostumeFragmentRewardInfo(const CostumeData* costume, int amount)
        : CosmeticRewardInfo(costume, amount), Costume(costume) {}
};

struct TrailRewardInfo : CosmeticRewardInfo {
    const TrailData* Trail;

    // The amount is fixed at 1, because a trail is granted whole.
    explicit TrailRewardInfo(const TrailData* trail) : CosmeticRewardInfo(trail, 1), Trail(trail) {}
};

struct SmashFXRewardInfo : CosmeticRewardInfo {
    const SmashFXData* SmashFX;

    // Takes no amount, like the costume and the trail: GetAmount gives 1.
    explicit SmashFXRewardInfo(const SmashFXData* smashFX) : CosmeticRewardInfo(smashFX, 1), SmashFX(smashFX) {}
};

} // namespace Rewards
