#pragma once

#include "app/ui_framework/helpers/PreloaderView.h"
#include "core/rewards/IRewardData.h"
#include "engine/ui/Ui.h"

// clang-format off
namespace App { struct CurrencyDatabase; }
namespace Content { class AddressableProviderBase; }
namespace Core { class CurrencySave; }
namespace Main { struct TourDatabase; }
namespace Progression { class RewardPathUnlockInfo; class RewardPathUtil; }
// clang-format on

namespace Main {

/// The landing screen's trophy-road card: how far the trophies have come towards the road's next reward, that reward,
/// the trophies it needs, the player's trophies and the logo of their furthest tour. It is built anew each time it is
/// switched on.
class RewardPathButtonController final : public Component, public IInjectionReady {
public:
    Event<> OnClick;

    void SetupReward(RewardDataPtr reward);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnReady() override { _isReady = true; }
    void LateUpdate() override;

private:
    Task<> Refresh();
    /// A card of that template, its picture and its count; the count is empty when not given.
    Ref<Image> AddCard(const Prefab<Image>& card, const Sprite* picture, std::string count = {});
    Task<> LoadCostumeIcon(Ref<Image> card, std::string iconAsset);

    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};
    Inject<Progression::RewardPathUtil> _rewardPathUtil{this};
    Inject<const TourDatabase> _tourDatabase{this};
    Inject<const App::CurrencyDatabase> _currencyDatabase{this};
    Inject<Core::CurrencySave> _currencySave{this};
    Inject<Content::AddressableProviderBase> _addressableProvider{this};

    Ref<Button> button;
    Ref<Image> tourIcon;
    Ref<ProgressBar> progressSlider;
    /// The next reward's threshold.
    Ref<Label> trophyCountText;
    Ref<Label> currentTrophyCountText;
    Ref<Node> cardRoot;
    // Each has its picture at the root and its count in a label below it.
    Prefab<Image> currencyCard;
    Prefab<Image> abilityCard;
    Prefab<Image> tourCard;
    Prefab<Image> featureCard;
    Prefab<Image> chestCard;
    Prefab<Image> gearCard;
    Prefab<Image> modeCard;
    Ref<RectTransform> trophyCountPoint;
    Ref<RectTransform> trophyCountTransform;
    /// Over the card while a costume's picture is on its way, or where it could not be had.
    Ref<Kto::UI::PreloaderView> preloaderView;

    Ref<Image> _currentCard;
    /// Stops a costume picture's load when its card is replaced or the component goes.
    CancellationSource _cardLoad;
    bool _isReady = false;

    DESCRIBE(RewardPathButtonController, (Component), button, tourIcon, progressSlider, trophyCountText,
             currentTrophyCountText, cardRoot, currencyCard, abilityCard, tourCard, featureCard, chestCard, gearCard,
             modeCard, trophyCountPoint, trophyCountTransform, preloaderView)
};

} // namespace Main
