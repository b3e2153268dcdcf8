#pragma once

#include "engine/ui/Ui.h"
#include "rewards/customization/CosmeticData.h"

namespace Shop::UI {

/// A cosmetic's rarity, as its name on a background of that rarity.
class RarityView : public Component {
public:
    /// Throws `std::out_of_range` for a rarity that has no background, once the name is shown.
    void Init(CustomizationSystem::CosmeticRarity rarity);

private:
    OrderedMap<CustomizationSystem::CosmeticRarity, const Sprite*> _backgrounds;
    Ref<Image> _imgBg;
    Ref<Label> _txtLabel;

    DESCRIBE(RarityView, (Component), _backgrounds, _imgBg, _txtLabel)
};

} // namespace Shop::UI
