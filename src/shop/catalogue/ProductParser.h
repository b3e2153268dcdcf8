#pragma once

#include "shop/catalogue/Product.h"

// clang-format off
namespace Combat { struct GearDatabase; }
namespace CustomizationSystem { struct CustomizationDatabase; }
namespace Rewards { struct ChestDatabase; }
// clang-format on

namespace Shop {

/// Of the shop's lines in the framework's log.
inline constexpr const char* LogTag = "StoreService";

/// Reads the store's products, whose properties are all text and whose items are only names.
struct ProductParser {
    const Combat::GearDatabase& gear;
    const Rewards::ChestDatabase& chests;
    const CustomizationSystem::CustomizationDatabase& cosmetics;

    /// Nothing for a product without a "type", which is not the shop's to show.
    std::optional<Product> Parse(const VornGames::Framework::VornHalyx::HalyxIAPProduct& source) const;
    /// An item that nothing is called is a reward of type `None`.
    Reward ParseReward(const std::string& item, int amount) const;
};

} // namespace Shop
