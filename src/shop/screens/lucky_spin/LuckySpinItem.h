#pragma once

#include "app/ui_framework/helpers/PreloaderView.h"
#include "engine/ui/Ui.h"
#include "rewards/customization/CosmeticData.h"
#include "shop/lucky_spin/LuckySpinSlot.h"

namespace LuckySpinSystem::UI {

/// The look of a slot's card, by what it holds.
enum class VisualType { Common, Rare, Epic, Legendary, Mythic, Coin, Gem, Ticket };
DESCRIBE_ENUM(VisualType, Common, Rare, Epic, Legendary, Mythic, Coin, Gem, Ticket)

/// One slot of the wheel: the card of a prize, which the wheel makes from a template. The wheel hands it the icons of
/// the pack's costumes, loaded before it opens, so that a slot redrawn while the wheel turns changes at once and loads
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
    /// Makes a label for each amount that the slot may come to show, so that a slot redrawn while the wheel turns
    /// only shows one of them: changing a label's text would shape it again, and shaping allocates.
    void PrepareAmounts(std::span<const std::string> texts);
    /// Once the slot has been laid out: shapes every prepared amount for the place that it shows in, and makes its
    /// letters, so that an amount that first shows mid-spin costs that frame nothing.
    void ShapeAmounts();
    /// Draws once, unseen, every picture that a slot of this size may switch to while the wheel turns: its own, the
    /// currencies', and these.
    void PrepareIcons(std::span<const Sprite* const> costumes, std::span<const Sprite* const> cosmetics);

    /// 0 as drawn, up to 1 for the winner as the wheel lights it.
    void SetHighlight(float amount) { card->SetLocalScale(Vec3{1 + HighlightGrowth * amount}); }

    static VisualType ToVisualType(Rarity rarity);

private:
    static constexpr float HighlightGrowth = 0.16f;

    void SetLook(VisualType type);
    void SetLook(const Look& look);
    void SetLook(CustomizationSystem::CosmeticRarity rarity);
    void ShowIcon(const Ref<Image>& image, const Sprite* sprite);
    /// Only that one of the prepared amounts; none for an empty text.
    void ShowAmount(std::string_view text);

    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};

    Ref<Node> card;
    Ref<Box> background;
    Ref<Label> label;
    // Shown and hidden by their alpha: switching a node on or off would lay the wheel out again, which allocates.
    Ref<CanvasGroup> fragmentGroup;
    Ref<CanvasGroup> costumeGroup;
    Ref<CanvasGroup> currencyGroup;
    Ref<CanvasGroup> trailGroup;
    Ref<CanvasGroup> smashFXGroup;
    /// Where the amounts of currencies and fragments stand, each a label of `amountTemplate`.
    Ref<Node> amounts;
    Prefab<Label> amountTemplate;
    Ref<Image> fragmentImage;
    Ref<Image> costumeImage;
    Ref<Image> currencyImage;
    Ref<Image> smashFXImage;
    Ref<Image> trailImage;
    Ref<Kto::UI::PreloaderView> preloaderView;
    OrderedMap<VisualType, Look> backgrounds;
    /// A currency's card, by its row; one that has none here looks as a common prize does.
    OrderedMap<const CurrencyData*, Look> currencyBackgrounds;

    LuckySpinSlot _slot;
    /// Room for an amount, kept from one draw to the next.
    std::string _amountText;
    std::vector<std::pair<std::string, Ref<Label>>> _amountLabels;

    DESCRIBE(LuckySpinItem, (Component), card, background, label, fragmentGroup, costumeGroup, currencyGroup,
             trailGroup, smashFXGroup, amounts, amountTemplate, fragmentImage, costumeImage, currencyImage,
             smashFXImage, trailImage, preloaderView, backgrounds, currencyBackgrounds)
};

} // namespace LuckySpinSystem::UI
