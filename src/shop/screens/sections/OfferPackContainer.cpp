#include "shop/screens/sections/OfferPackContainer.h"

#include "backend/library/session/Session.h"
#include "shop/screens/ShopMenuScreen.h"

namespace Shop::UI {

Task<> OfferPackContainer::Init(Ref<Node> loadingScreen, Ref<ShopMenuScreen> shopMenuScreen) {
    _loadingScreen = std::move(loadingScreen);
    _shopMenuScreen = std::move(shopMenuScreen);
    // Nothing to show until the day's offers are known: hidden meanwhile, so the shop opens without a gap.
    GetNode().SetActive(false);
    if (!offerPackUITemplate) {
        Log::Error("The shop's daily offers have no card template");
        co_return;
    }
    co_await Wait::Until([this] { return _shopService->IsReady(); }, _life.GetToken());
    if (const std::optional<std::vector<DailyOffer>>& offers = _shopService->GetDailyOffers())
        ParseDailyOffers(*offers);
    _shopService->OnDailyOffersReady.Subscribe(this, &OfferPackContainer::ParseDailyOffers);
    _isSubscribed = true;
}

void OfferPackContainer::ParseDailyOffers(const std::vector<DailyOffer>& offers) {
    if (!container) {
        if (std::exchange(_isSubscribed, false))
            _shopService->OnDailyOffersReady.Unsubscribe(this);
        return;
    }
    DestroyCards();
    // An empty publication keeps the countdown and the section as they were.
    if (offers.empty())
        return;
    StartTimer(_shopService->GetOffersEndDateSec()).Forget();
    for (const DailyOffer& offer : offers) {
        const Ref<OfferPackUI> card = offerPackUITemplate.Instantiate(&container->GetNode());
        card->Init(IShopPack{offer}, nullptr, _shopMenuScreen);
        _cards.push_back(card);
    }
    ShowWhileItHasCards().Forget();
}

void OfferPackContainer::DestroyCards() {
    for (const Ref<OfferPackUI>& card : _cards)
        if (card)
            card->GetNode().Destroy();
    _cards.clear();
}

int OfferPackContainer::CountCards() const {
    return static_cast<int>(std::ranges::count_if(_cards, [](const Ref<OfferPackUI>& card) { return bool(card); }));
}

/// A card that finds its offer unusable removes itself as it starts.
Task<> OfferPackContainer::ShowWhileItHasCards() {
    co_await Wait::NextFrame(_life.GetToken());
    Refresh();
    if (_shopMenuScreen)
        _shopMenuScreen->RefreshContentRect();
}

void OfferPackContainer::Refresh() {
    if (container)
        GetNode().SetActive(CountCards() > 0);
}

Kto::Toolbox::ShortText OfferPackContainer::FormatTimeLeft(std::int64_t secondsLeft) {
    if (secondsLeft <= 0)
        return "00:00:00";
    // Kept on purpose: whole days are not shown.
    return Kto::Toolbox::ShortText::Format("<sprite=11>New Offers In {:02}:{:02}:{:02}", secondsLeft / 3600 % 24,
                                           secondsLeft % 3600 / 60, secondsLeft % 60);
}

Task<> OfferPackContainer::StartTimer(std::int64_t endDateSec) {
    _timer.Cancel();
    _timer = CancellationSource::LinkedTo({_life.GetToken()});
    const CancellationToken token = _timer.GetToken();
    while (true) {
        std::int64_t now = Halyx::Session::GetTime();
        // Until the server's time is known, the device's will do for a countdown.
        if (now == 0)
            now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                      .count();
        const std::int64_t left = endDateSec - now;
        timerText->SetText(FormatTimeLeft(left));
        if (left <= 0) {
            CloseEnded();
            co_return;
        }
        co_await Wait::Seconds(timerInterval, token);
    }
}

/// Offers whose event is over are not shown to be bought: the section goes until the next event's offers come.
void OfferPackContainer::CloseEnded() {
    if (CountCards() == 0)
        return;
    Log::Info("The daily offers have ended: their section closes");
    DestroyCards();
    if (container)
        GetNode().SetActive(false);
    if (_shopMenuScreen)
        _shopMenuScreen->RefreshContentRect();
}

void OfferPackContainer::OnDestroy() {
    if (std::exchange(_isSubscribed, false) && _shopService)
        _shopService->OnDailyOffersReady.Unsubscribe(this);
    _timer.Cancel();
    _life.Cancel();
}

} // namespace Shop::UI
