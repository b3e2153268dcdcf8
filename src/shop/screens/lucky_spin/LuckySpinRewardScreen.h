#pragma once

#include "app/economy/CurrencyBar.h"
#include "app/ui_framework/helpers/PreloaderView.h"
#include "app/ui_framework/screens/UIScreen.h"
#include "core/audio/AudioData.h"
#include "core/rewards/RewardInfo.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/RawImage.h"
#include "rewards/customization/CosmeticData.h"
#include "shop/screens/widgets/RarityView.h"

// clang-format off
namespace App { struct CurrencyDatabase; class UIFlowHandler; class UIFlowPool; }
namespace Content { class AddressableProviderBase; }
namespace CustomizationSystem { class CustomizationService; }
namespace Main { class BackgroundControllerCostume; class BackgroundControllerSmashFX; class BackgroundControllerTrail; }
namespace Main { class BackgroundRotateController; }
// clang-format on

namespace LuckySpinSystem {

/// One costume fragment flying into the costume's progress bar.
class LuckySpinRewardShardFlow : public Component {
public:
    Ref<Image> characterImage;
    Ref<Kto::UI::PreloaderView> preLoaderView;

    DESCRIBE(LuckySpinRewardShardFlow, (Component), characterImage, preLoaderView)
};

struct LuckySpinRewardData {
    /// Already granted, currencies too: this screen only shows it.
    RewardInfoPtr RewardInfo;
    /// Who opened it.
    std::string Placement;
};

/// Reveals one reward that has been granted: a currency that the player claims and sees fly to its bar, which counts
/// up from the balance before the grant as the icons land, or a cosmetic with its name and rarity, which can be
/// equipped from here. Open it with `OpenAsync`, and wait for its close. Whatever it set going (icons in the air,
/// shards, the preview) ends when it closes; closing it never takes or gives anything.
class LuckySpinRewardScreen : public UIScreenWith<LuckySpinRewardData> {
public:
    using Data = LuckySpinRewardData;

    /// One background style.
    struct VisualData {
        bool useImageAsBackground = false;
        Color backgroundColor = Color::Clear;
        Color highlightColor = Color::Clear;
        const Sprite* backgroundImage = nullptr;

        DESCRIBE(VisualData, (), useImageAsBackground, backgroundColor, highlightColor, backgroundImage)
    };

    /// Raised each time it closes.
    Event<> OnClose;

private:
    void Awake() override;
    void OnCreated() override;
    Task<> OnOpenedAsync() override;
    void OnClosed() override;
    void OnDestroy() override;

    void SetVisuals();
    void ShowCosmetic(const CustomizationSystem::CosmeticData& cosmetic, Ref<Node> group);
    void ShowCostume(const CustomizationSystem::CostumeData& costume, bool canSpin);
    void ShowTrail(const CustomizationSystem::TrailData& trail);
    void ShowSmashFX(const CustomizationSystem::SmashFXData& smashFX);
    void TurnPreviewsOff();
    void SetBackground(const VisualData& style);
    void ShowCurrency(const CurrencyRewardInfo& info);
    void HookCosmeticButtons(std::function<void()> equip);
    void ClearButtons();

    Task<> AnimateCostumeFragments(const CustomizationSystem::CostumeData* costume, int amount,
                                   CancellationToken token);
    void EndFragmentAnimation();
    void CreateShards(const CustomizationSystem::CostumeData& costume, int count);
    Task<> LoadCostumeIcon(std::string key);
    Task<> LoadShardIcon(Ref<LuckySpinRewardShardFlow> shard, std::string key);
    void ShowProgress(float fragments);

    void ClaimCurrency();
    void SkipCurrency();
    void ShowCurrencyLanded();
    void ReleaseFlow();

    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<UIFlowPool> _uiFlowPool{this};
    /// The menu's stages, where there are any.
    Inject<Main::BackgroundControllerCostume> _costumeBackgroundController{this, WhileBound, "Costumes"};
    Inject<Main::BackgroundControllerTrail> _trailBackgroundController{this, WhileBound, "Trails"};
    Inject<Main::BackgroundControllerSmashFX> _smashFXBackgroundController{this, WhileBound, "SmashFXs"};
    Inject<Content::AddressableProviderBase> _addressableProviderBase{this};

    /// The background of each currency that can be won here; any other shows none, and no icon.
    OrderedMap<const CurrencyData*, VisualData> currencyVisuals;
    OrderedMap<CustomizationSystem::CosmeticRarity, VisualData> costumeVisuals;
    Ref<Animator> lockAnimator;
    const AnimationClip* lockOpenClip = nullptr;
    Ref<Node> lockShine;
    Ref<Shop::UI::RarityView> rarityView;
    Ref<Node> customizationGroup;
    Ref<Node> costumeGroup;
    Ref<Node> trailGroup;
    Ref<Node> smashFXGroup;
    Ref<Node> currencyGroup;
    Ref<Node> progressGroup;
    Ref<Image> backgroundImage;
    Ref<Image> glowImage;
    Ref<Image> currencyImage;
    Ref<Box> backgroundGradient;
    Ref<Label> costumeName;
    Ref<Label> currencyAmount;
    Ref<Label> progressText;
    Ref<Label> fragmentAmount;
    Ref<Box> progressFill;
    Ref<Box> progressPreFill;
    Ref<Button> claimButton;
    Ref<Button> equipButton;
    Ref<Button> skipButton;
    Prefab<LuckySpinRewardShardFlow> shardFlow;
    Ref<Node> flowGroup;
    Ref<Node> flowTarget;
    float flowDuration = 0.6f;
    float flowInterval = 0.15f;
    Ease flowEase = Ease::InSine;
    float flowFinalScale = 0.5f;
    float destroyDuration = 0.05f;
    /// Holds a bar for each currency that has one.
    Ref<Node> currencyBars;
    /// Whose bars show only when they are what was won.
    std::vector<const CurrencyData*> barsShownWhenWon;
    Ref<RawImage> costumeRawImage;
    Ref<RawImage> trailRawImage;
    Ref<RawImage> smashFXRawImage;
    // Pictures for when the menu's previews are not there.
    Ref<Image> costumeIcon;
    Ref<Image> trailImage;
    Ref<Image> smashFXImage;
    const AudioData* revealSound = nullptr;
    const AudioData* shardSound = nullptr;

    CancellationSource _fragmentAnimation;
    CancellationSource _cts;
    std::vector<Ref<CurrencyBar>> _bars;
    Ref<UIFlowHandler> _flow;
    /// The bar of a won currency shows the balance before it, until the icons land.
    bool _isCurrencyHeldBack = false;
    Ref<Main::BackgroundRotateController> _backgroundRotateController;
    bool _isTrailRunning = false;
    bool _isSmashRunning = false;

    DESCRIBE(LuckySpinRewardScreen, (UIScreen), currencyVisuals, costumeVisuals, lockAnimator, lockOpenClip, lockShine,
             rarityView, customizationGroup, costumeGroup, trailGroup, smashFXGroup, currencyGroup, progressGroup,
             backgroundImage, glowImage, currencyImage, backgroundGradient, costumeName, currencyAmount, progressText,
             fragmentAmount, progressFill, progressPreFill, claimButton, equipButton, skipButton, shardFlow, flowGroup,
             flowTarget, flowDuration, flowInterval, flowEase, flowFinalScale, destroyDuration, currencyBars,
             barsShownWhenWon, costumeRawImage, trailRawImage, smashFXRawImage, costumeIcon, trailImage, smashFXImage,
             revealSound, shardSound)
};

} // namespace LuckySpinSystem
