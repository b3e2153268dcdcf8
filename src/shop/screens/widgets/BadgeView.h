#pragma once

#include "engine/ui/Ui.h"
#include "shop/catalogue/Product.h"

// clang-format off
namespace App { struct BadgeVisual; }
namespace Shop { class ShopService; }
// clang-format on

namespace Shop::UI {

/// The badge in a card's corner, "screens/shop/parts/Badge": a flat ribbon, or a round seal with a word on each line.
/// Its look comes from the content catalogue by the badge's type; until then, or if it never comes, the badge keeps the
/// look it was authored with.
class BadgeView : public Component {
public:
    /// Hides the badge for one that is not valid.
    void Init(const BadgeData& badge);

    /// Tries at a look that did not load are this far apart.
    static constexpr double RetryInterval = 1;

private:
    /// It sits inside cards of every kind, so it finds its own services.
    void Awake() override;
    void OnDestroy() override;

    Task<> LoadVisual(BadgeData badge, CancellationToken token);
    void ShowVisual(const BadgeData& badge, const App::BadgeVisual& visual) const;
    void ShowText(const BadgeData& badge) const;

    Inject<ShopService> _shopService{this};

    Ref<Image> flatBadge;
    Ref<Image> roundedBadge;
    Ref<Label> flatText;
    Ref<Label> roundedText;

    /// Each `Init` cancels the look that the one before was still waiting for.
    std::optional<CancellationSource> _cts;

    DESCRIBE(BadgeView, (Component), flatBadge, roundedBadge, flatText, roundedText)
};

} // namespace Shop::UI
