#pragma once

#include "core/rewards/RewardData.h"
#include "core/rewards/RewardInfo.h"
#include "shop/catalogue/Product.h"
#include "shop/packs/RewardGrant.h"

// clang-format off
namespace App { class CurrencyBar; class CurrencyFlowService; class IGearReveal; }
namespace Core { class CurrencySave; }
namespace Kto::UiFramework { class UIFrame; }
namespace Rewards { class RewardProcessor; }
// clang-format on

namespace Shop::UI {

/// Grants a list of the catalogue's rewards at once, then shows them: currencies fly to their bars, all together,
/// and every other reward gets its own reveal, one after another. Everything is granted before anything is shown, so
/// a reveal that is closed, lost or never seen never loses a reward. Create it with a node of the caller's screen: the
/// currencies fly from there, and the reveals stop waiting once it is gone. It is made by an `Instantiator`.
class ShopRewardSequence : public Object, public IInjectionReady {
public:
    /// The bars are the ones where their currency's flights end.
    explicit ShopRewardSequence(Ref<Node> host);
    /// The flights end at these bars, each that of the currency it shows. A currency whose bar is left out gets no
    /// flow: it is only told to the bars.
    ShopRewardSequence(Ref<Node> host, std::vector<Ref<CurrencyBar>> bars);

    /// What a cosmetic of the list becomes when the player owns it by the time it is granted.
    enum class OwnedCosmetics {
        GivenAsTheyAre,
        /// Each gives way to the next of its rarity, or to gems (`RewardGrant::GiveWayIfOwned`), reckoned just before
        /// it is granted: two owned costumes of one list become two different ones, not the same one twice.
        GiveWay,
    };

    /// Ends when the last reveal has. Entries of no kind are skipped; an entry that names nothing the game knows is
    /// logged and left out, and the others are still granted.
    Task<> GiveRewards(std::string placement, std::vector<Reward> rewards,
                       OwnedCosmetics owned = OwnedCosmetics::GivenAsTheyAre);
    Task<> GiveReward(Reward reward, std::string placement);
    /// Every reward that the product lists, two of one kind included.
    Task<> GiveRewardsProduct(const Product& product, std::string placement);

    void OnReady() override;

private:
    using Granted = RewardGrant::Granted;

    Ref<CurrencyBar> GetBar(const CurrencyData& currency) const;

    Task<> RevealCurrency(Granted granted);
    Task<> Reveal(Granted granted, std::string placement);
    Task<> RevealGear(Granted granted);
    Task<> RevealChest(Granted granted);
    Task<> RevealSingle(Granted granted, std::string placement);

    Ref<Node> _host;
    std::vector<Ref<CurrencyBar>> _bars;
    bool _usesFlowBars = false;
    Inject<UIFrame> _uiFrame{this};
    Inject<Core::CurrencySave> _currencySave{this};
    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
    Inject<Instantiator> _instantiator{this};
    /// The menu's: elsewhere there are no bars to fly to, and no gear screen.
    Inject<App::CurrencyFlowService> _flows{this, WhileBound};
    Inject<App::IGearReveal> _gearReveal{this, WhileBound};
    /// Made once the injector has filled the fields above.
    Owned<RewardGrant> _grant;
};

} // namespace Shop::UI
