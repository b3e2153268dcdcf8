#pragma once

#include "app/Prelude.h"

// clang-format off
namespace CustomizationSystem { class CustomizationService; struct CustomizationDatabase; }
namespace Shop { class ShopService; }
namespace VornGames::Savable { class ISavableDataFactory; }
// clang-format on

namespace Main {

/// The debug console's page "Special Offers": what holds the offers back today, and a costume given as a reward
/// would give it, which takes the offers of that costume off the menu.
class DebugSpecialOfferOptions : public Object, public IInjectionReady, public IUnbind {
public:
    void OnReady() override;
    void OnUnbind() override;

private:
    void GiveCostume(const std::string& id) const;
    std::string DescribeShowCounts() const;
    int GetPreference(std::string key) const;

    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<Shop::ShopService> _shopService{this};
    Inject<VornGames::Savable::ISavableDataFactory> _savableDataFactory{this};
};

} // namespace Main
