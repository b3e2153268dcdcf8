#pragma once

#include "app/configs/ShopPacks.h"
#include "shop/catalogue/DailyOffer.h"
#include "shop/catalogue/ProductParser.h"

#include <set>
#include <variant>

// clang-format off
namespace App { class ShopConfigs; struct BadgeVisual; }
namespace Content { class AddressableProviderBase; }
namespace LuckySpinSystem { struct LuckySpinVisual; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
namespace VornGames::Savable { class ISavableDataFactory; }
namespace Kto::UiFramework { class UIFrame; }
// clang-format on

namespace Shop {

struct SpecialOfferVisual;

/// Anything that a card sells for soft currency, compared by value.
using IShopPack = std::variant<CoinPack, CurrencyPack, ChestPack, LuckySpinPack, DailyOffer>;
using IShopPacks = std::vector<IShopPack>;

/// Everything that the shop has on offer: the store's products, the configured packs and the daily offers. A restart
/// replaces it along with the global context.
class ShopService : public Object, public IInjectionReady {
public:
    using BadgeData = Shop::BadgeData;
    using BadgeType = Shop::BadgeType;
    using DailyOffer = Shop::DailyOffer;
    using Product = Shop::Product;
    using ProductType = Shop::ProductType;
    using Reward = Shop::Reward;
    using RewardType = Shop::RewardType;

    Event<int> FreeItemCountChanged;
    Event<const std::vector<DailyOffer>&> OnDailyOffersReady;

    /// Whether the store's products have been read. The store may never answer.
    bool IsReady() const { return _isReady; }
    const std::vector<Product>& GetProducts() const { return _products; }
    /// The cheapest first.
    std::vector<Product> GetProductsByType(ProductType productType) const;
    std::optional<Product> GetProductById(std::string_view id) const;

    /// Throws `std::out_of_range` for a type that only the store has. Lucky spin packs that the wheel cannot play are
    /// left out, each with a warning.
    IShopPacks GetShopPacks(ProductType productType) const;
    /// Those that the wheel can play, in the configured order.
    std::vector<LuckySpinPack> GetLuckySpinPacks() const;

    /// Reopens the wheel for the batch of spins that waits: one that the end of the game cut short, or one whose wheel
    /// the player closed. The shop and the landing call it each time they are shown, and the pack screen in place of
    /// starting another batch. Only while no wheel is open or opening; a batch whose pack the shop no longer has, or
    /// cannot play, is dropped with a warning. True when the batch's wheel is open or opening now.
    bool TryOpenInterruptedLuckySpinPacks();

    /// How many packs can be claimed for nothing just now. Each card adds and removes its own.
    int GetFreeItemCount() const { return static_cast<int>(_freePacks.size()); }
    void AddFreeItemCount(const IShopPack& pack);
    void RemoveFreeItemCount(const IShopPack& pack);

    /// A badge with both a type and a text, or one that is not shown.
    static BadgeData CreateBadgeData(const std::string& badgeType, const std::string& badgeText) {
        return BadgeData::Create(badgeType, badgeText);
    }

    // Artwork by its key in the content catalogue, counted against `parent`: null when it is missing, or did not come
    // in time.

    /// Within 5 seconds.
    Task<const Sprite*> GetProductSprite(std::string key, Ref<Node> parent, CancellationToken token);
    /// The look of a valid badge, within 30 seconds.
    Task<const App::BadgeVisual*> LoadBadgeVisual(BadgeData badge, Ref<Node> parent, CancellationToken token);
    /// A lucky spin pack's look by its `visualId`; null when it is missing or took longer than `timeoutSec`.
    Task<const LuckySpinSystem::LuckySpinVisual*> GetLuckySpinVisualData(std::string key, Ref<Node> parent,
                                                                         CancellationToken token, double timeoutSec);

    /// The look of a special offer, within `timeout` seconds.
    Task<const SpecialOfferVisual*> GetSpecialOfferData(std::string key, Ref<Node> parent, CancellationToken token,
                                                        double timeout);

    /// Nothing until an event has been set.
    const std::optional<std::vector<DailyOffer>>& GetDailyOffers() const { return _dailyOffers; }
    /// The id of that event; empty without one.
    const std::string& GetOfferId() const { return _offerEvent.EventId; }
    std::int64_t GetOffersEndDateSec() const { return _offerEvent.endDateSec; }
    /// Of several events the highest priority is shown, and of equal ones the latest.
    void SetDailyOffers(DailyOfferEvent event, int priority);

    void OnReady() override;

private:
    Task<> InitializeAsync();
    void ParseProducts();
    /// The current event's offers, without those that cannot be shown or granted.
    void ParseDailyOffers();
    void OnBeforeRestart();
    bool IsStoreReady() const;
    bool WarnUnlessStoreReady() const;

    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<const Combat::GearDatabase> _gearDatabase{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<ShopConfigs> _shopConfigs{this};
    Inject<Content::AddressableProviderBase> _addressableProviderBase{this};
    Inject<VornGames::Savable::ISavableDataFactory> _savableDataFactory{this};
    /// The frame of the scene that is there, if it has one.
    Inject<Kto::UiFramework::UIFrame> _frame{this, WhileBound};

    std::vector<Product> _products;
    DailyOfferEvent _offerEvent;
    std::optional<std::vector<DailyOffer>> _dailyOffers;
    int _offerPriority = -1;
    std::vector<IShopPack> _freePacks;
    bool _isReady = false;
    /// Broken lucky spin packs already warned of, so that each is named once.
    mutable std::vector<std::string> _reportedPackProblems;
    /// Daily offers already named as left out, for the same reason.
    std::set<std::string> _reportedOfferProblems;
};

} // namespace Shop
