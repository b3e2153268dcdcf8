/*
 * Fills one drop-rate row from a category and its share of the wheel. `Init` takes the currency
 * path or the cosmetic path, and each shows its own icon and hides the other's. The percentage is
 * written last, so a category that throws leaves it untouched.
 */
#include "shop/screens/lucky_spin/LuckySpinInfoItem.h"

#include "shop/lucky_spin/LuckySpinPackRules.h"

namespace LuckySpinSystem::UI {
namespace {

std::string Upper(std::string name) {
    // The cast to unsigned char is needed because `std::toupper` is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

void LuckySpinInfoItem::Init(const App::LuckySpinRewardData& category, float share) {
    if (const CurrencyData* currency = category.GetCurrency())
        ShowCurrency(*currency);
    else if (IsCosmetic(category.rewardType))
        ShowCosmetic(category);
    else
        throw std::out_of_range(
            fmt::format("A lucky spin row of unknown kind {}", static_cast<int>(category.rewardType)));
    percentText->SetText(PercentText(share));
}

void LuckySpinInfoItem::ShowCurrency(const CurrencyData& currency) {
    currencyIcon->GetNode().SetActive(true);
    customizationIcon->GetNode().SetActive(false);
    currencyIcon->SetSprite(currency.Icon);
    // The key is the address of the currency's data, so only that very object matches, not a copy
    // of it.
    const CurrencyLook* look = currencyLooks.Find(&currency);
    const VisualData* common = visualData.Find(Rarity::Common);
    // Falls back from the currency's own tile to the common one, then to no sprite.
    backgroundIcon->SetSprite(look ? look->background : common ? common->background : nullptr);
    // A configured name is shown as written, while a title is capitalised: "Gems" becomes "GEMS".
    rarityText->SetText(look ? look->name : Upper(currency.Title));
}

void LuckySpinInfoItem::ShowCosmetic(const App::LuckySpinRewardData& category) {
    currencyIcon->GetNode().SetActive(false);
    customizationIcon->GetNode().SetActive(true);
    // Set before the look is searched for, so a rarity without one still shows its name, and
    // `Init` still adds the percentage.
    rarityText->SetText(Upper(EnumName(category.rarity)));
    const VisualData* found = visualData.Find(category.rarity);
    if (!found) {
        Log::Error("The lucky spin's drop rates have no look for {} prizes", EnumName(category.rarity));
        return;
    }
    const VisualData& look = *found;
    backgroundIcon->SetSprite(look.background);
    switch (category.rewardType) {
    case LuckySpinRewardType::Trail: customizationIcon->SetSprite(look.trailIcon); break;
    case LuckySpinRewardType::SmashFX: customizationIcon->SetSprite(look.smashFXIcon); break;
    // Any cosmetic that is neither a trail nor a smash effect gets the costume picture.
    default: customizationIcon->SetSprite(look.costumeIcon); break;
    }
}

} // namespace LuckySpinSystem::UI
