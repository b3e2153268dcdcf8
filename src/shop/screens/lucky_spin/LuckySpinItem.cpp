/*
 * Draws the card of one wheel slot and can turn it into another prize in place. Setup hides every
 * prize group, then lights the one that fits, colours the card by currency or rarity, and shows
 * the amount and the picture. The prepare methods do the costly work ahead; PrepareAmounts belongs
 * before ShapeAmounts, which goes through only the labels made so far. An amount that was not
 * prepared still shows, at the price of a label made on the spot.
 */
#include "shop/screens/lucky_spin/LuckySpinItem.h"

#include "rewards/customization/CosmeticData.h"
#include "rewards/customization/EnumExtensions.h"

namespace LuckySpinSystem::UI {

using namespace CustomizationSystem;
using LoadingState = Kto::UI::PreloaderView::LoadingState;

// The switch has no default, so a number outside the listed rarities falls out of it and throws.
// The looks for coin, gem and ticket are not reached from a rarity.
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
    // All groups go dark first, since the card may have shown another kind of prize before.
    for (const Ref<CanvasGroup>& group : {fragmentGroup, costumeGroup, currencyGroup, trailGroup, smashFXGroup})
        group->alpha = 0;
    _slot = slot;
    label->SetText(slot.item.label);
    preloaderView->SetState(LoadingState::Hide);

    ShowAmount("");
    const auto showCurrency = [&](const CurrencyData& currency, const Sprite* sprite) {
        currencyGroup->alpha = 1;
        if (const Look* look = currencyBackgrounds.Find(&currency))
            SetLook(*look);
        else
            SetLook(VisualType::Common);
        _amountText.clear();
        fmt::format_to(std::back_inserter(_amountText), "{}", slot.GetAmount());
        ShowAmount(_amountText);
        currencyImage->SetSprite(sprite);
    };
    const std::string& id = slot.item.id;
    // Currencies are settled before the switch, which has no case for them and would throw.
    if (const CurrencyData* currency = slot.GetCurrency()) {
        showCurrency(*currency, currency->Icon);
        return;
    }
    switch (slot.type) {
    case LuckySpinRewardType::CostumeFragment:
        fragmentGroup->alpha = 1;
        // The slot's own rarity is laid on first as a fallback, then the costume's replaces it if
        // the database knows the id. A slot marked Rare whose costume converts to Epic ends with
        // the Epic look.
        SetLook(ToVisualType(slot.rarity));
        if (const CostumeData* costume = _customizationDatabase->GetCostume(id))
            SetLook(costume->Rarity);
        _amountText.clear();
        // Five fragments read "x5", while five of a currency read "5"; prepared texts must match
        // these forms exactly to be found again.
        fmt::format_to(std::back_inserter(_amountText), "x{}", slot.GetAmount());
        ShowAmount(_amountText);
        ShowIcon(fragmentImage, costumeIcon);
        return;
    case LuckySpinRewardType::Costume:
        costumeGroup->alpha = 1;
        SetLook(ToVisualType(slot.rarity));
        if (const CostumeData* costume = _customizationDatabase->GetCostume(id))
            SetLook(costume->Rarity);
        ShowIcon(costumeImage, costumeIcon);
        return;
    case LuckySpinRewardType::Trail: {
        trailGroup->alpha = 1;
        SetLook(ToVisualType(slot.rarity));
        const TrailData* trail = _customizationDatabase->GetTrail(id);
        if (trail)
            SetLook(trail->Rarity);
        // An unknown id shows the default trail's icon, on a card that keeps the slot's rarity.
        trailImage->SetSprite((trail ? trail : _customizationDatabase->defaultTrail)->Icon);
        return;
    }
    case LuckySpinRewardType::SmashFX: {
        smashFXGroup->alpha = 1;
        SetLook(ToVisualType(slot.rarity));
        const SmashFXData* smash = _customizationDatabase->GetSmashFX(id);
        if (smash)
            SetLook(smash->Rarity);
        smashFXImage->SetSprite((smash ? smash : _customizationDatabase->defaultSmashFX)->Icon);
        return;
    }
    default: break;
    }
    throw std::out_of_range{fmt::format("rewardType {}: Unknown reward type", static_cast<int>(slot.type))};
}

void LuckySpinItem::PrepareAmounts(std::span<const std::string> texts) {
    for (const std::string& text : texts) {
        // Texts that already have a label are skipped: "x5", "x10", "x5" make two labels, and a
        // repeated call adds only what is new.
        if (std::ranges::find(_amountLabels, text, &std::pair<std::string, Ref<Label>>::first) != _amountLabels.end())
            continue;
        const Ref<Label> label = amountTemplate.Instantiate(amounts);
        label->SetText(text);
        label->color.a = 0;
        _amountLabels.emplace_back(text, label);
    }
}

void LuckySpinItem::ShapeAmounts() {
    for (const auto& [text, label] : _amountLabels)
        label->Prepare();
}

// The others stay laid out and shaped, only unseen.
void LuckySpinItem::ShowAmount(std::string_view text) {
    // An empty text counts as shown from the start, so the loop hides every label and none is made
    // for it.
    bool isShown = text.empty();
    for (const auto& [each, label] : _amountLabels) {
        label->color.a = each == text ? 1.0f : 0.0f;
        isShown |= each == text;
    }
    if (!isShown) {
        PrepareAmounts(std::array{std::string{text}});
        // The text was just found to be missing, so PrepareAmounts has surely appended it and the
        // last entry is its label.
        _amountLabels.back().second->color.a = 1;
    }
}

void LuckySpinItem::SetLook(VisualType type) {
    // A type without an entry leaves the card's colours as they are.
    if (const Look* look = backgrounds.Find(type))
        SetLook(*look);
}

void LuckySpinItem::SetLook(const Look& look) {
    background->color = look.color;
    background->borderColor = look.rim;
}

void LuckySpinItem::SetLook(CosmeticRarity rarity) {
    SetLook(ToVisualType(EnumExtensions::ToRarity(rarity)));
}

void LuckySpinItem::PrepareIcons(std::span<const Sprite* const> costumes, std::span<const Sprite* const> cosmetics) {
    GetNode().ForEachNode([](Node& node) {
        if (const Ref<Image> image = node.GetComponent<Image>())
            image->Prepare(image->GetSprite());
    });
    for (const CurrencyData* currency : Assets::GetAll<CurrencyData>())
        currencyImage->Prepare(currency->Icon);
    // Every costume sprite is prepared on two images, because the whole costume and its fragment
    // are drawn by separate ones.
    for (const Sprite* sprite : costumes) {
        costumeImage->Prepare(sprite);
        fragmentImage->Prepare(sprite);
    }
    for (const Sprite* sprite : cosmetics) {
        trailImage->Prepare(sprite);
        smashFXImage->Prepare(sprite);
    }
}

void LuckySpinItem::ShowIcon(const Ref<Image>& image, const Sprite* sprite) {
    // A null sprite switches the image off and lets the preloader show the failure in its place.
    image->SetEnabled(sprite != nullptr);
    image->SetSprite(sprite);
    preloaderView->SetState(sprite ? LoadingState::Hide : LoadingState::LoadFailed);
}

} // namespace LuckySpinSystem::UI
