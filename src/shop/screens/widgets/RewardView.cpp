/*
 * Turns a reward into one visible group with a picture. `Init` settles the kind and checks it at
 * once, then the detached `SetUp` waits for injection, switches the groups and picks the source of
 * the sprite. `SetUp` also sets `_activeImage`, which the costume load and the tint both work on.
 */
#include "shop/screens/widgets/RewardView.h"

#include "app/configs/RewardCurrency.h"
#include "combat/gear/GearData.h"
#include "content/providers/AddressableProviderBase.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"

namespace Shop::UI {
namespace {

using LoadingState = Kto::UI::PreloaderView::LoadingState;

constexpr double CostumeIconTimeout = 5;

} // namespace

void RewardView::Awake() {}

void RewardView::Init(std::string id, RewardType type, const Sprite* overrideSprite) {
    // Every currency shows as one, with its row's icon; a card from before currencies were rows names the look of a
    // currency by its own kind ("Gold").
    if (const CurrencyData* currency = FindRewardCurrency(type, id)) {
        const std::optional<RewardType> ownKind = FindOwnKind<RewardType>(*currency);
        // With a Currency group in the template the kind becomes Currency. Without one it becomes
        // the currency's own kind, and if there is none it stays Currency and fails the test
        // below.
        type = !rewardVisuals.Contains(RewardType::Currency) && ownKind ? *ownKind : RewardType::Currency;
        id = currency->Uid;
    }
    // Tested here and not in `SetUp`, whose task is detached, so that the exception reaches the
    // caller.
    if (!rewardVisuals.Contains(type))
        throw std::out_of_range{"Reward type not implemented."};
    SetUp(std::move(id), type, overrideSprite).Forget();
}

void RewardView::Init(const Reward& reward, const Sprite* overrideSprite) {
    _reward = reward;
    Init(reward.id, reward.rewardType, overrideSprite);
    // An amount of 3 gives "x3"; 1 or less clears the text, which matters when a view is used
    // again.
    if (txtAmount)
        txtAmount->SetText(reward.amount < 2 ? "" : fmt::format("x{}", reward.amount));
}

void RewardView::SetColor(Color color) {
    ApplyColor(color).Forget();
}

Task<> RewardView::SetUp(std::string id, RewardType type, const Sprite* overrideSprite) {
    co_await Wait::Until([this] { return _isReady; }, GetDestroyToken());
    // Hides all groups before showing one: kinds may share a group, and a single pass could hide
    // it again after showing it.
    for (const auto& [kind, visual] : rewardVisuals)
        visual.group->SetActive(false);
    preloaderView->SetState(LoadingState::Hide);
    const RewardVisual& visual = rewardVisuals.At(type);
    visual.group->SetActive(true);
    _activeImage = visual.icon;
    // An earlier costume load may have left this image hidden.
    _activeImage->GetNode().SetActive(true);

    if (overrideSprite) {
        _activeImage->SetSprite(overrideSprite);
    } else if (type == RewardType::Costume || type == RewardType::CostumeFragment) {
        co_await SetupCustomizationReward(std::move(id));
    } else if (const CurrencyData* currency = FindRewardCurrency(type, id)) {
        _activeImage->SetSprite(currency->Icon);
    } else if (type != RewardType::None) {
        _activeImage->SetSprite(FindIcon(id, type));
    }
}

const Sprite* RewardView::FindIcon(const std::string& id, RewardType type) const {
    using enum RewardType;
    switch (type) {
    case Gear: return _gearDatabase->GetGear(id).Icon;
    case Chest: return Ref { _chestDatabase->GetChestData(id)
        } -> ChestVisualData.Icon;
    case Trail: return Ref { _customizationDatabase->GetTrail(id)
        } -> Icon;
    case SmashFX: return Ref { _customizationDatabase->GetSmashFX(id)
        } -> Icon;
    default: return nullptr;
    }
}

Task<> RewardView::SetupCustomizationReward(std::string id) {
    // Keeps the image this load began with, since another `Init` may change `_activeImage` during
    // the wait.
    const Ref<Image> image = _activeImage;
    image->GetNode().SetActive(false);
    preloaderView->SetState(LoadingState::LoadingWheel);
    const CustomizationSystem::CostumeData* costume = _customizationDatabase->GetCostume(id);
    const Sprite* sprite =
        costume ? co_await _addressableProviderBase->LoadAsync<Sprite>(costume->IconAsset, &image->GetNode(),
                                                                       GetDestroyToken(), false, CostumeIconTimeout)
                : nullptr;
    // The image may have been destroyed while its sprite was loading.
    if (!image)
        co_return;
    image->GetNode().SetActive(sprite != nullptr);
    preloaderView->SetState(sprite ? LoadingState::Hide : LoadingState::LoadFailed);
    image->SetSprite(sprite);
}

Task<> RewardView::ApplyColor(Color color) {
    // A colour set before `SetUp` has chosen an image waits here for it.
    co_await Wait::Until([this] { return static_cast<bool>(_activeImage); }, GetDestroyToken());
    _activeImage->color = color;
}

} // namespace Shop::UI
