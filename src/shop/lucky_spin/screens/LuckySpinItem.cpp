/*
 * Turns a slot into a visible card. `Setup` runs again on the same component for each new prize,
 * so it first clears what the last one left, then shows the one group that fits the type. Costumes
 * and fragments use the icon handed in, trails and smash effects take theirs from the database,
 * and currencies use the component's own sprites.
 */
#include "shop/lucky_spin/screens/LuckySpinItem.h"

#include "rewards/customization/CosmeticData.h"
#include "rewards/customization/EnumExtensions.h"

namespace LuckySpinSystem::UI {

using namespace CustomizationSystem;
using LoadingState = Kto::UI::PreloaderView::LoadingState;

// Maps by name, so the two enums need not share numeric values. A number outside the enum matches
// no case and reaches the throw.
VisualType LuckySpinItem::ToVisualType(Rarity rarity) {
    switch (rarity) {
    case Rarity::Common: return VisualType::Common;
    case Rarity::Rare: return VisualType::Rare;
    case Rarity::Epic: return VisualType::Epic;
    case Rarity::Legendary: return VisualType::Legendary;
    case Rarity::Mythic: return VisualType::Mythic;
    }
    throw std::out_of_range{fmt::format("rarity {} is out of range", static_cast<int>(rarity))};
}

void LuckySpinItem::Setup(const LuckySpinSlot& slot, const Sprite* costumeIcon) {
    // Later code only switches a group on, so without this the previous prize would stay visible
    // beside the new one.
    for (const Ref<Node>& group : {fragmentGroup, costumeGroup, currencyGroup, trailGroup, smashFXGroup})
        group->SetActive(false);
    _slot = slot;
    label->SetText(slot.item.label);
    // Removes a failed state left by an earlier costume; the currency, trail and smash cases do
    // not touch the preloader again.
    preloaderView->SetState(LoadingState::Hide);

    const auto showCurrency = [&](VisualType look, const Sprite* sprite) {
        currencyGroup->SetActive(true);
        SetLook(look);
        // Clearing and appending reuses the string's memory, where a fresh `fmt::format` would
        // build a new string for each redraw.
        _amountText.clear();
        fmt::format_to(std::back_inserter(_amountText), "{}", slot.GetAmount());
        currencyAmount->SetText(_amountText);
        currencyImage->SetSprite(sprite);
    };
    const std::string& id = slot.item.id;
    switch (slot.type) {
    case LuckySpinRewardType::Coin: showCurrency(VisualType::Coin, coinSprite); return;
    case LuckySpinRewardType::Gem: showCurrency(VisualType::Gem, gemSprite); return;
    case LuckySpinRewardType::Ticket: showCurrency(VisualType::Ticket, ticketSprite); return;
    case LuckySpinRewardType::CostumeFragment:
        fragmentGroup->SetActive(true);
        // The slot's rarity, which is that of its category, is the fallback. When the database
        // knows the costume, its own rarity replaces the look just below. The costume, trail and
        // smash cases work the same way.
        SetLook(ToVisualType(slot.rarity));
        if (const CostumeData* costume = _customizationDatabase->GetCostume(id))
            SetLook(costume->Rarity);
        _amountText.clear();
        fmt::format_to(std::back_inserter(_amountText), "x{}", slot.GetAmount());
        fragmentAmount->SetText(_amountText);
        ShowIcon(fragmentImage, costumeIcon);
        return;
    case LuckySpinRewardType::Costume:
        costumeGroup->SetActive(true);
        SetLook(ToVisualType(slot.rarity));
        if (const CostumeData* costume = _customizationDatabase->GetCostume(id))
            SetLook(costume->Rarity);
        ShowIcon(costumeImage, costumeIcon);
        return;
    case LuckySpinRewardType::Trail: {
        trailGroup->SetActive(true);
        SetLook(ToVisualType(slot.rarity));
        const TrailData* trail = _customizationDatabase->GetTrail(id);
        if (trail)
            SetLook(trail->Rarity);
        // An unknown id shows the default trail's icon with the look of the slot's rarity.
        trailImage->SetSprite((trail ? trail : _customizationDatabase->defaultTrail)->Icon);
        return;
    }
    case LuckySpinRewardType::SmashFX: {
        smashFXGroup->SetActive(true);
        SetLook(ToVisualType(slot.rarity));
        const SmashFXData* smash = _customizationDatabase->GetSmashFX(id);
        if (smash)
            SetLook(smash->Rarity);
        smashFXImage->SetSprite((smash ? smash : _customizationDatabase->defaultSmashFX)->Icon);
        return;
    }
    }
    // Every case returns, so only a type without one gets here. By then the groups are hidden and
    // the slot is stored.
    throw std::out_of_range{fmt::format("rewardType {}: Unknown reward type", static_cast<int>(slot.type))};
}

void LuckySpinItem::SetLook(VisualType type) {
    // A type without an entry leaves the colours as they are, so a look set just before it stands.
    if (const Look* look = backgrounds.Find(type)) {
        background->color = look->color;
        background->borderColor = look->rim;
    }
}

void LuckySpinItem::SetLook(CosmeticRarity rarity) {
    SetLook(ToVisualType(EnumExtensions::ToRarity(rarity)));
}

void LuckySpinItem::ShowIcon(const Ref<Image>& image, const Sprite* sprite) {
    // A null sprite hides the image and shows the failed state in its place.
    image->SetEnabled(sprite != nullptr);
    image->SetSprite(sprite);
    preloaderView->SetState(sprite ? LoadingState::Hide : LoadingState::LoadFailed);
}

} // namespace LuckySpinSystem::UI
