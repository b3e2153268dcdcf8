#pragma once

#include "core/toolbox/values/ShortText.h"
#include "engine/ui/Ui.h"
#include "shop/screens/IShopPackContainer.h"
#include "shop/screens/cards/OfferPackUI.h"

namespace Shop::UI {

/// The day's offers: one card each, and the time left until the next ones. It rebuilds its cards whenever the shop
/// hears of new offers, and hides itself while it has none (no event running, or the backend out of reach).
class OfferPackContainer : public Component, public IShopPackContainer {
public:
    Node& GetSectionObject() override { return GetNode(); }
    Task<> Init(Ref<Node> loadingScreen, Ref<ShopMenuScreen> shopMenuScreen) override;
    void Refresh() override;

    void OnDestroy() override;

    /// "<sprite=11>New Offers In 02:05:00": hours within the day, minutes and seconds; "00:00:00" once over.
    static Kto::Toolbox::ShortText FormatTimeLeft(std::int64_t secondsLeft);

private:
    void ParseDailyOffers(const std::vector<DailyOffer>& offers);
    void DestroyCards();
    void CloseEnded();
    Task<> ShowWhileItHasCards();
    Task<> StartTimer(std::int64_t endDateSec);
    int CountCards() const;

    Prefab<OfferPackUI> offerPackUITemplate;
    Ref<RectTransform> container;
    Ref<Label> timerText;
    float timerInterval = 0.1f;

    Inject<ShopService> _shopService{this};

    Ref<ShopMenuScreen> _shopMenuScreen;
    Ref<Node> _loadingScreen;
    /// Null once gone; a card whose offer cannot be shown removes itself.
    std::vector<Ref<OfferPackUI>> _cards;
    bool _isSubscribed = false;
    CancellationSource _timer;
    CancellationSource _life;

    DESCRIBE(OfferPackContainer, (Component), offerPackUITemplate, container, timerText, timerInterval)
};

} // namespace Shop::UI
