#include "shop/screens/lucky_spin/LuckySpinInfoItem.h"

#include "shop/lucky_spin/LuckySpinPackRules.h"

namespace LuckySpinSystem::UI {
namespace {

std::string UpperName(Rarity rarity) {
    std::string name{EnumName(rarity)};
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

void LuckySpinInfoItem::Init(const App::LuckySpinRewardData& category, float share) {
    switch (category.rewardType) {
    case LuckySpinRewardType::Coin: ShowCurrency("COINS", coinIcon, coinBackground); break;
    case LuckySpinRewardType::Gem: ShowCurrency("GEMS", gemIcon, gemBackground); break;
    case LuckySpinRewardType::Ticket: ShowCurrency("TICKETS", ticketIcon, ticketBackground); break;
    case LuckySpinRewardType::CostumeFragment:
    case LuckySpinRewardType::Costume:
    case LuckySpinRewardType::Trail:
    case LuckySpinRewardType::SmashFX: ShowCosmetic(category); break;
    default:
        throw std::out_of_range(
            fmt::format("A lucky spin row of unknown kind {}", static_cast<int>(category.rewardType)));
    }
    percentText->SetText(PercentText(share));
}

void LuckySpinInfoItem::ShowCurrency(const char* name, const Sprite* icon, const Sprite* background) {
    currencyIcon->GetNode().SetActive(true);
    customizationIcon->GetNode().SetActive(false);
    currencyIcon->SetSprite(icon);
    backgroundIcon->SetSprite(background);
    rarityText->SetText(name);
}

void LuckySpinInfoItem::ShowCosmetic(const App::LuckySpinRewardData& category) {
    currencyIcon->GetNode().SetActive(false);
    customizationIcon->GetNode().SetActive(true);
    rarityText->SetText(UpperName(category.rarity));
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
    default: customizationIcon->SetSprite(look.costumeIcon); break;
    }
}

} // namespace LuckySpinSystem::UI
