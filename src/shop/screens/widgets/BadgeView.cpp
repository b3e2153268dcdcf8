/*
 * Shows a badge in two steps. `Init` sets visibility, shape and text at once, then starts a
 * detached load that brings the sprite and the text colours. One cancellation source ties that
 * load to the latest `Init` and to the component's life.
 */
#include "shop/screens/widgets/BadgeView.h"

#include "app/components/ui/BadgeVisual.h"
#include "shop/catalogue/ShopService.h"

namespace Shop::UI {

void BadgeView::Init(const BadgeData& badge) {
    // Comes before the validity test, so that a badge turning invalid also stops the load of the
    // one before it.
    if (_cts)
        _cts->Cancel();
    GetNode().SetActive(badge.Valid);
    if (!badge.Valid)
        return;
    flatBadge->GetNode().SetActive(badge.Type == BadgeType::Flat);
    roundedBadge->GetNode().SetActive(badge.Type == BadgeType::Rounded);
    ShowText(badge);
    _cts.emplace();
    LoadVisual(badge, _cts->GetToken()).Forget();
}

void BadgeView::Awake() {}

void BadgeView::OnDestroy() {
    if (_cts)
        _cts->Cancel();
}

void BadgeView::ShowText(const BadgeData& badge) const {
    if (badge.Type == BadgeType::Rounded) {
        std::string stacked = badge.Text;
        // "BEST VALUE" becomes "BEST" above "VALUE".
        std::ranges::replace(stacked, ' ', '\n');
        roundedText->SetText(stacked);
    } else if (badge.Type == BadgeType::Flat) {
        flatText->SetText(badge.Text);
    }
}

// A look that is missing may come with the next download, so it is asked for again, but not in a tight loop. One
// whose load fails outright will not come at all: the badge keeps its authored look.
Task<> BadgeView::LoadVisual(BadgeData badge, CancellationToken token) {
    try {
        // `Init` may run before injection, so the load waits here for the service.
        co_await Wait::Until([this] { return static_cast<bool>(_shopService); }, token);
        while (true) {
            const App::BadgeVisual* visual = co_await _shopService->LoadBadgeVisual(badge, &GetNode(), token);
            if (visual) {
                ShowVisual(badge, *visual);
                co_return;
            }
            co_await Wait::Seconds(RetryInterval, token);
        }
    } catch (const OperationCancelled&) {
        // Passed on, so that a cancelled load is not logged as a look that failed.
        throw;
    } catch (const std::exception& error) {
        Log::Warning("The badge '{}' keeps its own look: {}", badge.Visual, error.what());
    }
}

void BadgeView::ShowVisual(const BadgeData& badge, const App::BadgeVisual& visual) const {
    const bool rounded = badge.Type == BadgeType::Rounded;
    const Ref<Image>& image = rounded ? roundedBadge : flatBadge;
    const Ref<Label>& text = rounded ? roundedText : flatText;
    // Without a sprite the image keeps its present one, while the text colours below still change.
    if (visual.badgeSprite)
        image->SetSprite(visual.badgeSprite);
    text->color = visual.textMaterial.color;
    text->outlineColor = visual.textMaterial.outlineColor;
}

} // namespace Shop::UI
