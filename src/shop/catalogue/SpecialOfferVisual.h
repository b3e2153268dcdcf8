#pragma once

#include "app/Prelude.h"

namespace Shop {

/// The look of one special offer, assets/special_offers/<name>.json, loaded by the product's visual key: the popup
/// that presents it and the button that brings it back from the landing. Its asset name is the offer's name in
/// analytics.
struct SpecialOfferVisual : Asset {
    /// Carries a `SpecialOfferPopup`.
    const Template* specialOfferPopup = nullptr;
    /// Carries a `SpecialOfferButton`.
    const Template* specialOfferButton = nullptr;

    DESCRIBE(SpecialOfferVisual, (Asset), specialOfferPopup, specialOfferButton)
};

} // namespace Shop
