#pragma once

#include "app/ui_framework/helpers/PreloaderView.h"
#include "engine/ui/Ui.h"
#include "rewards/customization/CosmeticData.h"
#include "shop/lucky_spin/LuckySpinSlot.h"

namespace LuckySpinSystem::UI {

/// The look of a slot's card, by what it holds.
enum class VisualType { Common, Rare, Epic, Legendary, Mythic, Coin, Gem, Ticket };
DESCRIBE_ENUM(VisualType, Common, Rare, Epic, Legendary, Mythic, Coin, Gem, Ticket)

/// One slot of the wheel: the card of a prize. The wheel injects it as it makes it. The wheel hands it the icons of the
/// pack's costumes, loaded before it opens, so that a slot redrawn while the wheel turns changes at once and loads
/// nothing.
class LuckySpinItem : public Component {
public:
    struct Look {
        Color color = Color::White;
        Color rim = Color::White;

        DESCRIBE(Look, (), color, rim)
    };
    /// Shows the slot's prize; `costumeIcon` is that of its costume, null where it did not load. Throws for a type or
    /// rarity that no pack can hold.
    void Setup(const LuckySpinSlot& slot, const Sprite* costumeIcon);
    const LuckySpinSlot& GetSlot() const { return _slot; }

    static VisualType ToVisualType(Rarity rarity);

private:
    void SetLook(VisualType type);
    void SetLook(CustomizationSystem::CosmeticRarity rarity);
    void ShowIcon(const Ref<Image>& image, const Sprite* sprite);

    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};

    Ref<Box> background;
    Ref<Label> label;
    Ref<Node> fragmentGroup;
    Ref<Node> costumeGroup;
    Ref<Node> currencyGroup;
    Ref<Node> trailGroup;
    Ref<Node> smashFXGroup;
    Ref<Label> fragmentAmount;
    Ref<Label> currencyAmount;
    Ref<Image> fragmentImage;
    Ref<Image> costumeImage;
    Ref<Image> currencyImage;
    Ref<Image> smashFXImage;
    Ref<Image> trailImage;
    const Sprite* coinSprite = nullptr;
    const Sprite* gemSprite = nullptr;
    const Sprite* ticketSprite = nullptr;
    Ref<Kto::UI::PreloaderView> preloaderView;
    OrderedMap<VisualType, Look> backgrounds;

    LuckySpinSlot _slot;
    /// Room for an amount, kept from one draw to the next.
    std::string _amountText;

    DESCRIBE(LuckySpinItem, (Component), background, label, fragmentGroup, costumeGroup, currencyGroup, trailGroup,
             smashFXGroup, fragmentAmount, currencyAmount, fragmentImage, costumeImage, currencyImage, smashFXImage,
             trailImage, coinSprite, gemSprite, ticketSprite, preloaderView, backgrounds)
};

} // namespace LuckySpinSystem::UI
