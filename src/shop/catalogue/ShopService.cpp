/*
 * Keeps what the shop sells: products parsed from the store, packs from the configs and offers
 * from a daily event. OnReady starts a coroutine that waits for the gateway and the store,
 * subscribes to catalogue refreshes, parses the products and then marks the service ready; each
 * refresh runs the same parse again. Daily offers come in through SetDailyOffers and do not wait
 * for the store. Configured packs are gathered anew at each request, and art is loaded on demand
 * with a time limit.
 */
#include "shop/catalogue/ShopService.h"

#include "app/components/ui/BadgeVisual.h"
#include "app/configs/ShopConfigs.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "backend/store/IIAPProvider.h"
#include "content/providers/AddressableProviderBase.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "framework/logging/VornLog.h"
#include "shop/catalogue/DailyOfferParser.h"
#include "shop/catalogue/SpecialOfferVisual.h"
#include "shop/lucky_spin/LuckySpinBatch.h"
#include "shop/lucky_spin/LuckySpinPackCheck.h"
#include "shop/lucky_spin/LuckySpinScreenPayload.h"
#include "shop/lucky_spin/LuckySpinSettings.h"
#include "shop/lucky_spin/LuckySpinVisual.h"

namespace Shop {
namespace {

namespace VornLog = VornGames::Framework::Common::VornLog;

constexpr double ProductSpriteTimeout = 5;
constexpr double BadgeVisualTimeout = 30;

template <class Pack>
IShopPacks ToShopPacks(const std::vector<Pack>& packs) {
    return {packs.begin(), packs.end()};
}

} // namespace

std::vector<Product> ShopService::GetProductsByType(ProductType productType) const {
    // An empty result can therefore mean that the store is not ready, not only that it has no such
    // product.
    if (!WarnUnlessStoreReady())
        return {};
    std::vector<Product> products;
    std::ranges::copy_if(_products, std::back_inserter(products),
                         [&](const Product& product) { return product.productType == productType; });
    // The sort is stable, so products of equal order value stay in the order in which the store
    // listed them.
    std::ranges::stable_sort(products, {}, &Product::GetOrderValue);
    return products;
}

std::optional<Product> ShopService::GetProductById(std::string_view id) const {
    if (!WarnUnlessStoreReady())
        return std::nullopt;
    const auto product = std::ranges::find(_products, id, &Product::productID);
    return product == _products.end() ? std::nullopt : std::optional{*product};
}

IShopPacks ShopService::GetShopPacks(ProductType productType) const {
    const ShopConfigData& config = _shopConfigs->GetData();
    switch (productType) {
    case ProductType::CoinPack: return ToShopPacks(config.coinPacks.coinPacks);
    case ProductType::ChestPack: return ToShopPacks(config.chestPacks.chestPacks);
    case ProductType::LuckySpin: return ToShopPacks(GetLuckySpinPacks());
    case ProductType::TicketPack: return ToShopPacks(config.ticketPacks.currencyPacks);
    default: throw std::out_of_range{fmt::format("productType is out of range: {}", EnumName(productType))};
    }
}

std::vector<LuckySpinPack> ShopService::GetLuckySpinPacks() const {
    std::vector<LuckySpinPack> playable;
    for (const LuckySpinPack& pack : _shopConfigs->GetData().luckySpinPacks.luckySpinPacks) {
        const std::optional<std::string> problem =
            LuckySpinSystem::FindPackProblem(pack, _shopConfigs->GetData(), *_customizationDatabase);
        if (!problem) {
            // The text of the problem serves as the key, so a pack whose problem later reads
            // differently is warned of again.
            playable.push_back(pack);
        } else if (std::ranges::find(_reportedPackProblems, *problem) == _reportedPackProblems.end()) {
            Log::Warning("[{}] The lucky spin pack is left out: {}", LogTag, *problem);
            _reportedPackProblems.push_back(*problem);
        }
    }
    return playable;
}

bool ShopService::TryOpenInterruptedLuckySpinPacks() {
    const Ref<UIFrame> frame = _frame;
    if (!frame)
        return false;
    const LuckySpinSystem::LuckySpinBatch batch{*_savableDataFactory};
    const int count = batch.GetCount();
    if (count <= 0)
        return false;
    // This is tested before the pack is looked up, so a batch whose wheel is already there is not
    // dropped, even if its pack is no longer on offer.
    const std::type_index wheel = Assets::Get<LuckySpinSystem::LuckySpinSettings>().wheelScreen.GetComponentType();
    // The wheel that is there is this batch's.
    if (frame->IsOpened(wheel) || frame->IsOpening(wheel))
        return true;
    const std::string packId = batch.GetPackId();
    // The list is kept in a local because `pack` is an iterator into it and is still read when the
    // payload is built.
    const std::vector<LuckySpinPack> packs = GetLuckySpinPacks();
    const auto pack = std::ranges::find(packs, packId, &LuckySpinPack::id);
    if (pack == packs.end()) {
        Log::Warning("[{}] A lucky spin batch of {} spins of '{}' is dropped: the shop has no such pack", LogTag, count,
                     packId);
        batch.Drop();
        return false;
    }
    VornLog::Log(LogTag, "A lucky spin batch of {} spins of '{}' reopens", count, packId);
    // The batch's own count and seed go to the wheel. The opening is not awaited, so true is
    // returned while the wheel may still be on its way.
    frame
        ->OpenAsync<LuckySpinSystem::LuckySpinWheelScreen>(
            {.LuckySpinPack = *pack, .SpinCount = count, .Seed = batch.GetSeed(), .PurchaseType = "interrupted"}, wheel)
        .Forget();
    return true;
}

void ShopService::AddFreeItemCount(const IShopPack& pack) {
    // A pack equal to one already listed is not added again, so a single removal takes it out
    // however often it was added. The event is raised even when the count stays the same.
    if (std::ranges::find(_freePacks, pack) == _freePacks.end())
        _freePacks.push_back(pack);
    FreeItemCountChanged.Raise(GetFreeItemCount());
}

void ShopService::RemoveFreeItemCount(const IShopPack& pack) {
    std::erase(_freePacks, pack);
    FreeItemCountChanged.Raise(GetFreeItemCount());
}

Task<const Sprite*> ShopService::GetProductSprite(std::string key, Ref<Node> parent, CancellationToken token) {
    // The parameters are taken by value because a coroutine can outlive its caller's arguments;
    // they are then moved on into the load.
    co_return co_await _addressableProviderBase->LoadAsync<Sprite>(std::move(key), std::move(parent), std::move(token),
                                                                   false, ProductSpriteTimeout);
}

Task<const App::BadgeVisual*> ShopService::LoadBadgeVisual(BadgeData badge, Ref<Node> parent, CancellationToken token) {
    if (!badge.Valid)
        co_return nullptr;
    co_return co_await _addressableProviderBase->LoadAsync<App::BadgeVisual>(
        badge.Visual, std::move(parent), std::move(token), false, BadgeVisualTimeout);
}

Task<const LuckySpinSystem::LuckySpinVisual*>
ShopService::GetLuckySpinVisualData(std::string key, Ref<Node> parent, CancellationToken token, double timeoutSec) {
    if (key.empty())
        co_return nullptr;
    co_return co_await _addressableProviderBase->LoadAsync<LuckySpinSystem::LuckySpinVisual>(
        std::move(key), std::move(parent), std::move(token), false, timeoutSec);
}

Task<const SpecialOfferVisual*> ShopService::GetSpecialOfferData(std::string key, Ref<Node> parent,
                                                                 CancellationToken token, double timeout) {
    co_return co_await _addressableProviderBase->LoadAsync<SpecialOfferVisual>(std::move(key), std::move(parent),
                                                                               std::move(token), false, timeout);
}

void ShopService::SetDailyOffers(DailyOfferEvent event, int priority) {
    // After an event of priority 5, one of 3 is ignored and another of 5 replaces it. The starting
    // value of -1 lets a first event of priority 0 through.
    if (priority < _offerPriority)
        return;
    _offerEvent = std::move(event);
    _offerPriority = priority;
    ParseDailyOffers();
}

void ShopService::ParseDailyOffers() {
    const DailyOfferParser parser{*_currencyDatabase, *_gearDatabase, *_chestDatabase, *_customizationDatabase};
    // The list starts with the reasons that the event already carries. It is a copy, so parsing
    // does not add lines to the stored event.
    std::vector<std::string> leftOut = _offerEvent.leftOut;
    _dailyOffers = parser.Parse(_offerEvent, leftOut);
    // The calendar hands the same event over at every retry of a start-up: each reason is told once.
    for (std::string& line : leftOut) {
        // insert tells whether the line is new, so the test and the remembering are one step.
        if (_reportedOfferProblems.insert(line).second)
            Log::Warning("[{}] {}", LogTag, line);
    }
    VornLog::Log(LogTag, "Daily offers of '{}': {}", _offerEvent.EventId, _dailyOffers->size());
    // The offers are stored before this is raised, so a listener that calls GetDailyOffers gets
    // the same list. It is raised at every parse, even when no offer is left.
    OnDailyOffersReady.Raise(*_dailyOffers);
}

void ShopService::OnReady() {
    _gateway->OnBeforeRestart.Subscribe(this, &ShopService::OnBeforeRestart);
    InitializeAsync().Forget();
}

Task<> ShopService::InitializeAsync() {
    // This wait has no time limit. If the store never answers, the service stays not ready, while
    // configured packs and daily offers still work. The condition also makes sure that
    // Services.IAP is set, which the next lines use without a test.
    co_await Wait::Until([this] { return _gateway->IsReady() && IsStoreReady(); });
    // Before any card subscribes, so that a card that looks for its product on a refresh finds the new catalogue.
    _gateway->Services.IAP->OnCatalogRefresh.Subscribe(this, &ShopService::ParseProducts);
    ParseProducts();
    // This is set even if the store listed no products, so ready does not mean that there is
    // something to sell.
    _isReady = true;
}

void ShopService::ParseProducts() {
    const auto& sources = _gateway->Services.IAP->GetAllProducts();
    VornLog::Log(LogTag, "Products are taken!");
    VornLog::Log(LogTag, "Product count: {}", sources.size());
    // An empty answer keeps the products of the last parse instead of clearing the shop.
    if (sources.empty())
        return;

    // A new catalogue replaces the old one whole: a product that the store dropped is gone from the shop.
    const ProductParser parser{*_gearDatabase, *_chestDatabase, *_customizationDatabase};
    // The new list is built apart and moved in at the end, so the old catalogue stays until the
    // new one is complete. References to single products taken from GetProducts do not survive
    // that move.
    std::vector<Product> products;
    for (const auto& source : sources) {
        if (std::optional<Product> product = parser.Parse(source))
            products.push_back(std::move(*product));
    }
    _products = std::move(products);
    VornLog::Log(LogTag, "Product parse completed: {}", _products.size());
}

/// For the old scenes, which see this service for their last frame.
void ShopService::OnBeforeRestart() {
    _dailyOffers.reset();
    // Back at the starting value, so an earlier event of high priority does not block the next
    // one.
    _offerPriority = -1;
    _isReady = false;
}

bool ShopService::IsStoreReady() const {
    // The pointer is tested first, so this can be asked while the gateway has no store yet.
    return _gateway->Services.IAP && _gateway->Services.IAP->IsReady();
}

bool ShopService::WarnUnlessStoreReady() const {
    // This asks the store itself and not _isReady, so between the store being ready and the first
    // parse, lookups find an empty list without a warning.
    if (!IsStoreReady())
        VornLog::LogWarning(LogTag, "IAP not initialized?");
    return IsStoreReady();
}

} // namespace Shop
