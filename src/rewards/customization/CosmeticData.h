#pragma once

#include "app/Prelude.h"
#include "app/configs/RewardEnums.h"
#include "core/feedback/VfxController.h"
#include "engine/render/sprites/Sprite.h"

namespace Engine {
struct Material;
}

namespace CustomizationSystem {

/// The same numbers as the shop's `Rarity`, which has no `Uncommon`.
enum class CosmeticRarity { Common, Uncommon, Rare, Epic, Legendary, Mythic };
DESCRIBE_ENUM(CosmeticRarity, Common, Uncommon, Rare, Epic, Legendary, Mythic)

/// What costumes, trails and smash effects have in common.
struct CosmeticData : Asset {
    std::string Id;
    std::string Name;
    /// One line to show with the name.
    std::string Quote;
    CosmeticRarity Rarity = CosmeticRarity::Common;

    DESCRIBE(CosmeticData, (Asset), Id, Name, Quote, Rarity)
};

/// A character. Its picture and models are named by content keys, since they may have to be downloaded.
struct CostumeData : CosmeticData {
    /// How many fragments make it whole.
    int FragmentCount = 0;
    std::string IconAsset;
    /// For matches.
    std::string ModelAsset;
    /// For menus.
    std::string UIModelAsset;

    DESCRIBE(CostumeData, (CosmeticData), FragmentCount, IconAsset, ModelAsset, UIModelAsset)
};

/// A costume that ships with the game, to stand in for one that has not arrived.
struct PlaceHolderCostumeData {
    const Sprite* Icon = nullptr;
    const Template* Model = nullptr;
    const Template* UIModel = nullptr;

    DESCRIBE(PlaceHolderCostumeData, (), Icon, Model, UIModel)
};

/// What a running character leaves behind.
struct TrailData : CosmeticData {
    const Sprite* Icon = nullptr;
    const Template* Model = nullptr;

    DESCRIBE(TrailData, (CosmeticData), Icon, Model)
};

/// What becomes of an opponent who is knocked out.
struct SmashFXData : CosmeticData {
    VfxTemplate VfxController;
    /// Whether it also leaves a mark of `DecalMaterial` on the ground.
    bool IsDecal = false;
    bool HideCharacterOnSmash = false;
    const Sprite* Icon = nullptr;
    const Material* DecalMaterial = nullptr;

    DESCRIBE(SmashFXData, (CosmeticData), VfxController, IsDecal, HideCharacterOnSmash, Icon, DecalMaterial)
};

/// Every cosmetic, in the order they are shown, and the three that a new player has.
struct CustomizationDatabase : Asset {
    const CostumeData* defaultCostume = nullptr;
    PlaceHolderCostumeData PlaceHolderCostume;
    std::vector<const CostumeData*> Costumes;
    const TrailData* defaultTrail = nullptr;
    std::vector<const TrailData*> Trails;
    const SmashFXData* defaultSmashFX = nullptr;
    std::vector<const SmashFXData*> SmashFXs;
    /// Its root has a `DecalController`.
    const Template* DecalControllerTemplate = nullptr;
    /// The ball of the smash effects' preview.
    const Template* BallTemplate = nullptr;

    // Null for an unknown id.
    const CostumeData* GetCostume(std::string_view id) const { return FindAsset(Costumes, &CostumeData::Id, id); }
    const TrailData* GetTrail(std::string_view id) const { return FindAsset(Trails, &TrailData::Id, id); }
    const SmashFXData* GetSmashFX(std::string_view id) const { return FindAsset(SmashFXs, &SmashFXData::Id, id); }
    /// What a reward of that kind names: for fragments their costume, and for a currency nothing.
    const CosmeticData* GetCosmetic(LuckySpinRewardType kind, std::string_view id) const;

    DESCRIBE(CustomizationDatabase, (Asset), defaultCostume, PlaceHolderCostume, Costumes, defaultTrail, Trails,
             defaultSmashFX, SmashFXs, DecalControllerTemplate, BallTemplate)
};

} // namespace CustomizationSystem
