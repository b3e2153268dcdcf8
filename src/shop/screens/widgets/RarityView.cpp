/*
 * Labels a cosmetic with its rarity's name and the matching background.
 */
#include "shop/screens/widgets/RarityView.h"

namespace Shop::UI {

void RarityView::Init(CustomizationSystem::CosmeticRarity rarity) {
    _txtLabel->SetText(EnumName(rarity));
    _imgBg->SetSprite(_backgrounds.At(rarity));
}

} // namespace Shop::UI
