#pragma once

#include "engine/ui/Ui.h"
#include "shop/catalogue/Product.h"

// clang-format off
namespace CustomizationSystem { class CustomizationService; }
namespace Kto::UiFramework { class UIFrame; }
// clang-format on

namespace Shop::UI {

/// A special offer's button on the landing, the root of the template that the offer's visual names. A tap shows that
/// offer alone, whatever its limits; the button goes as soon as the player gets the costume it offers.
class SpecialOfferButton : public Component {
public:
    /// By the landing, once it has made and injected the button.
    void Init(Product product);
    /// False once the player has the costume, or the fragments' costume, that the offer holds.
    bool CheckAvailableToShow() const;

    const Product& GetProduct() const { return _product; }

    void Start() override;
    void OnDestroy() override;

private:
    void OnCostumeAdded(const std::string& id);
    void Open();

    Inject<UIFrame> _uiFrame{this};
    Inject<CustomizationSystem::CustomizationService> _customizationService{this};

    Ref<Button> btnOpen;
    Ref<Label> txtLabel;

    Product _product;

    DESCRIBE(SpecialOfferButton, (Component), btnOpen, txtLabel)
};

} // namespace Shop::UI
