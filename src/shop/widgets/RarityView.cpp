/*
 * Shows a rarity's name over the background stored for that same rarity.
 */
#include "shop/widgets/RarityView.h"

namespace Main::Shop::UI {

void RarityView::Init(CustomizationSystem::CosmeticRarity rarity) {
    _txtLabel->SetText(EnumName(rarity));
    _imgBg->SetSprite(_backgrounds.At(rarity));
}

} // namespace Main::Shop::UI
