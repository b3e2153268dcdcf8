#pragma once

#include "app/Prelude.h"
#include "app/configs/ShopPacks.h"
#include "engine/ui/Ui.h"

namespace LuckySpinSystem::UI {

/// One row of a pack's drop rates, "screens/shop/parts/LuckySpinInfoItem": a category's picture on the tile of its
/// rarity or currency, its name and its share of the wheel.
class LuckySpinInfoItem : public Component {
public:
    /// The pictures of the cosmetics of one rarity.
    struct VisualData {
        const Sprite* background = nullptr;
        const Sprite* costumeIcon = nullptr;
        const Sprite* trailIcon = nullptr;
        const Sprite* smashFXIcon = nullptr;

        DESCRIBE(VisualData, (), background, costumeIcon, trailIcon, smashFXIcon)
    };
    /// The tile and the name of a currency's row.
    struct CurrencyLook {
        const Sprite* background = nullptr;
        std::string name;

        DESCRIBE(CurrencyLook, (), background, name)
    };

    /// `share` in [0, 1]. Throws `std::out_of_range` for a category of no known kind.
    void Init(const App::LuckySpinRewardData& category, float share);

private:
    void ShowCurrency(const CurrencyData& currency);
    void ShowCosmetic(const App::LuckySpinRewardData& category);

    Ref<Image> currencyIcon;
    Ref<Image> customizationIcon;
    Ref<Image> backgroundIcon;
    Ref<Label> rarityText;
    Ref<Label> percentText;
    OrderedMap<Rarity, VisualData> visualData;
    /// By the currency's row; one that has none here shows its title on the common tile.
    OrderedMap<const CurrencyData*, CurrencyLook> currencyLooks;

    DESCRIBE(LuckySpinInfoItem, (Component), currencyIcon, customizationIcon, backgroundIcon, rarityText, percentText,
             visualData, currencyLooks)
};

} // namespace LuckySpinSystem::UI
