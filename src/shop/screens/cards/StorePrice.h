#pragma once

#include "engine/ui/Ui.h"
#include "shop/catalogue/Product.h"

// clang-format off
namespace App { class ToastFeedback; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Shop::UI::StorePrice {

/// What a tap on a store price says, since nothing buys a store product in this version.
inline constexpr std::string_view UnavailableMessage = "Purchases are not available in this version.";

/// Shows the store's own text for the product's price on the button, and has a tap on it say that it cannot be
/// bought.
void SetUp(Button& button, const Product& product, VornGames::Framework::IVornFrameworkGateway& gateway,
           Ref<App::ToastFeedback> toast);

} // namespace Shop::UI::StorePrice
