#pragma once

#include "app/ui_framework/screens/UIFrame.h"
#include "core/audio/AudioData.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Ui.h"
#include "engine/ui/effects/UiEffect.h"
#include "shop/lucky_spin/LuckySpinDraw.h"
#include "shop/lucky_spin/LuckySpinScreenPayload.h"
#include "shop/screens/lucky_spin/LuckySpinItem.h"

#include <array>

// clang-format off
namespace App { class ShopConfigs; }
namespace Content { class AddressableProviderBase; }
namespace CustomizationSystem { class CustomizationService; struct CustomizationDatabase; }
namespace LuckySpinSystem { class LuckySpinClaim; }
// clang-format on

namespace LuckySpinSystem::UI {

/// The prize wheel. Nine slots stand on the visible arc of a wheel; a tap on SPIN turns it, holds it at full speed,
/// slows it twice and lets it creep until the slot in the middle has half passed the pointer, then snaps it back onto
/// that slot: the one beyond is always a near miss. A glow and a burst follow, the prize is granted (see
/// `LuckySpinClaim`) and revealed above the wheel. While spins are left, nine new slots wait for the next tap; after
/// the last reveal the wheel closes.
///
/// Angles are degrees about the wheel's z axis; a slot stands at the wheel's angle plus its own. The motion runs in
/// `Update` from plain numbers, so a turning wheel starts no tween and allocates nothing.
class LuckySpinScreen : public LuckySpinWheelScreen {
public:
    static constexpr float ROTATE_PER_ITEM = 18.74f;
    static constexpr int ITEM_COUNT = 9;

    enum class Phase { Waiting, Spinning, Stopping, Fixing, Glowing, Revealing, Closing };
    Phase GetPhase() const { return _phase; }
    /// Index 0 lowest on the wheel as it opened.
    const std::vector<Ref<LuckySpinItem>>& GetItems() const { return _items; }
    /// The slot that stands, or will stop, under the pointer.
    const LuckySpinItem& GetMiddleItem() const { return *_items[static_cast<std::size_t>(GetMiddle())]; }
    /// The two waits of the coming spin, at full and at half speed.
    std::pair<float, float> GetWaits() const { return {_fullSpeedWait, _halfSpeedWait}; }

private:
    struct Segment {
        float seconds;
        float from;
        float to;
        Ease ease;
    };

    void OnCreated() override;
    Task<> OnOpenedAsync() override;
    void OnClosed() override;
    void Update() override;

    Task<> LoadCostumeIcons(CancellationToken token);
    const Sprite* FindCostumeIcon(std::string_view costumeId) const;
    void CreateItems();
    void LayOutItems();
    std::vector<std::string> ListAmountTexts() const;
    void SetupItem(LuckySpinItem& item);
    void SetSpinCountText();

    void OnSpinButtonClicked();
    void OnSkipButtonClicked();
    void OnCloseButtonClicked();
    void PlanSpeeds();
    void ShapeItems();
    void PrepareIcons();
    void PrepareTexts();

    void SpinWheel(float seconds);
    void CheckForReposition();
    void RunSpeedPlan(float seconds);
    void BeginStop();
    void WaitForMiddle();
    void Fix(float seconds);
    void Glow(float seconds);
    Task<> GiveReward();
    void FailAndClose(std::string_view step, const std::exception& error);

    int GetMiddle() const { return (_pointer + 5) % ITEM_COUNT; }
    float GetAngleOf(int index) const;
    void ShowWheel();
    void SetButtons(bool canSpin, bool canSkip);

    Inject<UIFrame> _uiFrame{this};
    Inject<App::ShopConfigs> _shopConfigs{this};
    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<Content::AddressableProviderBase> _addressableProviderBase{this};
    Inject<Instantiator> _instantiator{this};

    Prefab<LuckySpinItem> itemTemplate;
    Ref<Node> wheelRoot;
    Ref<Image> frameGlow;
    Ref<Image> frameOutline;
    Ref<UiEffect> backgroundParticle;
    Ref<Node> burst;
    Ref<Label> spinLeftText;
    Ref<Label> titleText;
    Ref<Button> spinButton;
    Ref<Button> skipButton;
    Ref<Label> luckText;
    Ref<Button> closeButton;
    float glowFadeDuration = 0.5f;
    Ease flowFadeEase = Ease::InSine;
    float rotateSpeed = 720;
    float accelerationDuration = 0.25f;
    Ease accelerationEase = Ease::InSine;
    float decelerationDuration = 1;
    Ease decelerationEase = Ease::OutBack;
    Vec2 fullSpeedDuration{1, 3};
    Vec2 halfSpeedDuration{1, 3};
    float fixDuration = 0.25f;
    Ease fixEase = Ease::InOutSine;
    float giveRewardDelayDuration = 1;
    const AudioData* spinSound = nullptr;
    const AudioData* tickSound = nullptr;
    const AudioData* stopSound = nullptr;
    const AudioData* burstSound = nullptr;

    Owned<LuckySpinClaim> _claim;
    std::optional<LuckySpinDraw> _draw;
    std::vector<std::pair<std::string, const Sprite*>> _costumeIcons;
    // Kept from spin to spin, so that listing them again allocates nothing.
    std::vector<const Sprite*> _preparedCostumes;
    std::vector<const Sprite*> _preparedCosmetics;
    std::vector<Ref<LuckySpinItem>> _items;
    std::array<float, ITEM_COUNT> _itemAngles{};
    std::array<Ref<Node>, ITEM_COUNT> _itemNodes;
    int _pointer = ITEM_COUNT - 1;
    float _targetAngle = 0;
    float _wheelAngle = 0;
    float _speedMultiplier = 0;
    int _spinCount = 0;
    Phase _phase = Phase::Waiting;

    std::array<Segment, 5> _speedPlan{};
    std::size_t _segment = 0;
    float _phaseTime = 0;
    float _fullSpeedWait = 0;
    float _halfSpeedWait = 0;
    float _fixFrom = 0;
    float _fixBy = 0;
    float _fixSeconds = 0;
    float _outlineProgress = 0;
    float _outlineTime = 0;
    int _lastTickSlot = 0;
    float _sinceTick = 0;
    /// Frames until the new slots have been laid out and their amounts can be shaped.
    int _framesUntilShaping = 0;
    CancellationSource _cts;

    DESCRIBE(LuckySpinScreen, (UIScreen), itemTemplate, wheelRoot, frameGlow, frameOutline, backgroundParticle, burst,
             spinLeftText, titleText, spinButton, skipButton, luckText, closeButton, glowFadeDuration, flowFadeEase,
             rotateSpeed, accelerationDuration, accelerationEase, decelerationDuration, decelerationEase,
             fullSpeedDuration, halfSpeedDuration, fixDuration, fixEase, giveRewardDelayDuration, spinSound, tickSound,
             stopSound, burstSound)
};

} // namespace LuckySpinSystem::UI
