#pragma once

#include "app/Prelude.h"

namespace Shop::UI {

class ShopMenuScreen;

/// One section of the shop's scroll: it builds its cards once, when the shop starts up, and hides itself while it has
/// nothing to show. The shop knows its sections only through this, so that it stands without any one of them.
class IShopPackContainer {
public:
    virtual ~IShopPackContainer() = default;

    /// What is shown or hidden as a whole, and whose place among the scroll's children is the section's place.
    virtual Node& GetSectionObject() = 0;
    /// Ends when the section has built its cards or given up. `loadingScreen` goes on to every card.
    virtual Task<> Init(Ref<Node> loadingScreen, Ref<ShopMenuScreen> shopMenuScreen) = 0;
    /// Each time the shop opens: drops what is no longer on offer, never adds.
    virtual void Refresh() = 0;
};

} // namespace Shop::UI
