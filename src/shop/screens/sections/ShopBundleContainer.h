#pragma once

#include "shop/screens/sections/IAPPackContainer.h"

namespace Shop::UI {

/// The section of bundles, "screens/shop/sections/BundleSection", whose cards go in its `content` below the heading.
class ShopBundleContainer : public IAPPackContainer {
protected:
    Node& GetPackParent() override { return *content; }

private:
    Ref<Node> content;

    DESCRIBE(ShopBundleContainer, (IAPPackContainer), content)
};

} // namespace Shop::UI
