#include "shop/screens/lucky_spin/LuckySpinScreen.h"

#include "app/configs/ShopConfigs.h"
#include "content/providers/AddressableProviderBase.h"
#include "core/audio/AudioManager.h"
#include "engine/runtime/Time.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/customization/CustomizationService.h"
#include "shop/packs/LuckySpinClaim.h"
#include "shop/screens/lucky_spin/LuckySpinRewardScreen.h"

namespace LuckySpinSystem::UI {

namespace {

constexpr float HalfSlot = LuckySpinScreen::ROTATE_PER_ITEM / 2;
constexpr double IconTimeout = 5;
constexpr float OutlineRest = 0.024f;
constexpr float TickInterval = 0.07f;
constexpr float OutlineSeconds = 2;
// The twinkles behind the wheel swell as it stops.
constexpr float ParticleRest = 1;
constexpr float ParticleBurst = 1.5f;
// The whoosh, the clicks that overlap at speed, the slam and the burst, with room for the menu's own sounds.
constexpr int VoicesOfASpin = 8;

/// In [0, 360).
float Normalize(float degrees) {
    const float turned = std::fmod(degrees, 360.0f);
    return turned < 0 ? turned + 360.0f : turned;
}

} // namespace

void LuckySpinScreen::OnCreated() {
    _claim = _instantiator->Make<LuckySpinClaim>();
    spinButton->OnClick.Subscribe(this, &LuckySpinScreen::OnSpinButtonClicked);
    skipButton->OnClick.Subscribe(this, &LuckySpinScreen::OnSkipButtonClicked);
    closeButton->OnClick.Subscribe(this, &LuckySpinScreen::OnCloseButtonClicked);
}

Task<> LuckySpinScreen::OnOpenedAsync() {
    _cts.CancelAndRenew();
    _phase = Phase::Waiting;
    SetButtons(false, false);
    try {
        _draw.emplace(Parameters.LuckySpinPack, Parameters.Seed, _shopConfigs->GetData(),
                      [this](LuckySpinRewardType kind, std::string_view id) {
                          return _customizationService->HasCosmetic(kind, id);
                      });
    } catch (const std::exception& error) {
        FailAndClose("open", error);
        co_return;
    }
    _spinCount = Parameters.SpinCount;
    _wheelAngle = 0;
    titleText->SetText(Parameters.LuckySpinPack.label);
    SetSpinCountText();
    frameGlow->SetAlpha(0);
    _outlineProgress = OutlineRest;
    // The frame swells only about a prize; a wheel that has stopped for none yet has it at rest.
    _outlineTime = OutlineSeconds;
    backgroundParticle->GetNode().SetLocalScale(Vec3{ParticleRest});
    burst->SetActive(false);
    co_await LoadCostumeIcons(_cts.GetToken());
    try {
        CreateItems();
    } catch (const std::exception& error) {
        FailAndClose("open", error);
        co_return;
    }
    ShowWheel();
    System<Core::AudioManager>().Reserve(VoicesOfASpin);
    SetButtons(true, false);
}

void LuckySpinScreen::OnClosed() {
    _cts.CancelAndRenew();
    _phase = Phase::Closing;
}

// Every costume that a slot could show, at once, so that no slot waits for its icon while the wheel turns.
Task<> LuckySpinScreen::LoadCostumeIcons(CancellationToken token) {
    std::vector<std::string> ids;
    for (const App::LuckySpinRewardData& category : Parameters.LuckySpinPack.rewardData) {
        if (category.rewardType != LuckySpinRewardType::Costume &&
            category.rewardType != LuckySpinRewardType::CostumeFragment)
            continue;
        for (const LuckySpinRewardItem& item : category.rewardItems) {
            if (std::ranges::find(ids, item.id) == ids.end() && !FindCostumeIcon(item.id))
                ids.push_back(item.id);
        }
    }
    std::vector<Task<const Sprite*>> loads;
    for (const std::string& id : ids) {
        const CustomizationSystem::CostumeData* costume = _customizationDatabase->GetCostume(id);
        if (!costume)
            costume = _customizationDatabase->defaultCostume;
        loads.push_back(
            _addressableProviderBase->LoadAsync<Sprite>(costume->IconAsset, &GetNode(), token, false, IconTimeout));
    }
    for (std::size_t i = 0; i < ids.size(); ++i)
        _costumeIcons.emplace_back(ids[i], co_await std::move(loads[i]));
}

const Sprite* LuckySpinScreen::FindCostumeIcon(std::string_view costumeId) const {
    const auto found = std::ranges::find(_costumeIcons, costumeId, &std::pair<std::string, const Sprite*>::first);
    return found == _costumeIcons.end() ? nullptr : found->second;
}

// The nine slots are made once and kept for every spin of every opening: a spin that made its own would lay out,
// shape and prepare them in its first frames. Amounts of a pack that they lack are added unseen, shaped once laid out.
void LuckySpinScreen::CreateItems() {
    const std::vector<std::string> amounts = ListAmountTexts();
    for (std::size_t index = _items.size(); index < static_cast<std::size_t>(ITEM_COUNT); ++index) {
        const Ref<LuckySpinItem> item = itemTemplate.Instantiate(wheelRoot);
        _itemNodes[index] = &item->GetNode();
        _items.push_back(item);
    }
    for (const Ref<LuckySpinItem>& item : _items)
        item->PrepareAmounts(amounts);
    _framesUntilShaping = 2;
    LayOutItems();
}

// Each spin starts from the wheel at rest, with nine new prizes drawn from the top slot down.
void LuckySpinScreen::LayOutItems() {
    for (int i = -4; i <= 4; ++i) {
        const auto index = static_cast<std::size_t>(i + 4);
        _targetAngle = static_cast<float>(i) * ROTATE_PER_ITEM;
        _itemAngles[index] = _targetAngle;
        _items[index]->SetHighlight(0);
        SetupItem(*_items[index]);
    }
    _pointer = ITEM_COUNT - 1;
    _targetAngle += ROTATE_PER_ITEM;
    _lastTickSlot = 0;
}

// Every amount that a slot of this pack can show: its currencies, its fragments, and the gold for owned cosmetics.
std::vector<std::string> LuckySpinScreen::ListAmountTexts() const {
    std::vector<std::string> texts;
    for (const App::LuckySpinRewardData& category : _draw->GetPack().rewardData) {
        for (const LuckySpinRewardItem& item : category.rewardItems) {
            const int amount = std::max(1, item.amount);
            if (!IsCosmetic(category.rewardType))
                texts.push_back(std::to_string(amount));
            else if (category.rewardType == LuckySpinRewardType::CostumeFragment)
                texts.push_back(fmt::format("x{}", amount));
            if (IsCosmetic(category.rewardType))
                texts.push_back(std::to_string(_draw->GetGoldInstead(category, item)));
        }
    }
    return texts;
}

void LuckySpinScreen::SetupItem(LuckySpinItem& item) {
    LuckySpinSlot slot = item.GetSlot();
    _draw->Draw(slot);
    item.Setup(slot, FindCostumeIcon(slot.item.id));
}

void LuckySpinScreen::SetSpinCountText() {
    spinLeftText->SetText(_spinCount > 1 ? fmt::format("Spin Left: {}", _spinCount) : "");
}

void LuckySpinScreen::SetButtons(bool canSpin, bool canSkip) {
    spinButton->GetNode().SetActive(canSpin);
    skipButton->GetNode().SetActive(canSkip);
    closeButton->GetNode().SetActive(canSpin);
    luckText->color.a = 0;
}

void LuckySpinScreen::OnSpinButtonClicked() {
    if (_phase != Phase::Waiting || _spinCount <= 0 || !_draw)
        return;
    // A tap that comes before the new slots are shaped has them shaped now, not in the first frames of the spin.
    if (_framesUntilShaping > 0) {
        _framesUntilShaping = 0;
        ShapeItems();
    }
    _speedMultiplier = 0;
    --_spinCount;
    SetSpinCountText();
    PlanSpeeds();
    _phase = Phase::Spinning;
    SetButtons(false, true);
    if (spinSound)
        spinSound->Play();
}

void LuckySpinScreen::ShapeItems() {
    for (const Ref<LuckySpinItem>& item : _items)
        item->ShapeAmounts();
    PrepareIcons();
    PrepareTexts();
}

// The line that takes the place of SKIP as the wheel slows is clear until then, and so has its letters made now rather
// than in a frame of the spin.
void LuckySpinScreen::PrepareTexts() {
    luckText->Prepare();
}

// The new slots have been laid out at the size that they turn at, and wait for a tap: every picture that a slot may
// come back with is drawn once, so that no frame of the spin has one to make.
void LuckySpinScreen::PrepareIcons() {
    if (_items.empty())
        return;
    _preparedCostumes.clear();
    for (const auto& [id, icon] : _costumeIcons)
        _preparedCostumes.push_back(icon);
    _preparedCosmetics.clear();
    if (_customizationDatabase->defaultTrail)
        _preparedCosmetics.push_back(_customizationDatabase->defaultTrail->Icon);
    if (_customizationDatabase->defaultSmashFX)
        _preparedCosmetics.push_back(_customizationDatabase->defaultSmashFX->Icon);
    for (const App::LuckySpinRewardData& category : _draw->GetPack().rewardData) {
        for (const LuckySpinRewardItem& item : category.rewardItems) {
            if (category.rewardType == LuckySpinRewardType::Trail)
                if (const CustomizationSystem::TrailData* trail = _customizationDatabase->GetTrail(item.id))
                    _preparedCosmetics.push_back(trail->Icon);
            if (category.rewardType == LuckySpinRewardType::SmashFX)
                if (const CustomizationSystem::SmashFXData* smash = _customizationDatabase->GetSmashFX(item.id))
                    _preparedCosmetics.push_back(smash->Icon);
        }
    }
    _items.front()->PrepareIcons(_preparedCostumes, _preparedCosmetics);
}

// Both waits come from the wheel's generator before the first frame of the spin, so a seed repeats them.
void LuckySpinScreen::PlanSpeeds() {
    _fullSpeedWait = Math::Lerp(fullSpeedDuration.x, fullSpeedDuration.y,
                                std::clamp(static_cast<float>(_draw->NextDouble()), 0.0f, 1.0f));
    _halfSpeedWait = Math::Lerp(halfSpeedDuration.x, halfSpeedDuration.y,
                                std::clamp(static_cast<float>(_draw->NextDouble()), 0.0f, 1.0f));
    _speedPlan = {{
        {accelerationDuration, 0, 1, accelerationEase},
        {_fullSpeedWait, 1, 1, Ease::Linear},
        {decelerationDuration, 1, 0.5f, decelerationEase},
        {_halfSpeedWait, 0.5f, 0.5f, Ease::Linear},
        {decelerationDuration, 0.5f, 0.1f, decelerationEase},
    }};
    _segment = 0;
    _phaseTime = 0;
}

void LuckySpinScreen::OnSkipButtonClicked() {
    if (_phase != Phase::Spinning)
        return;
    _speedMultiplier = 0.1f;
    for (const Ref<LuckySpinItem>& item : _items)
        SetupItem(*item);
    BeginStop();
}

void LuckySpinScreen::OnCloseButtonClicked() {
    // What is left of the batch stays saved, and comes back when the shop or the landing is shown next.
    if (_phase == Phase::Waiting)
        Close();
}

void LuckySpinScreen::Update() {
    if (!IsOpened())
        return;
    if (_phase == Phase::Closing) {
        Close();
        return;
    }
    if (_framesUntilShaping > 0 && --_framesUntilShaping == 0)
        ShapeItems();
    const float seconds = Time::GetDeltaTime();
    try {
        switch (_phase) {
        case Phase::Spinning: RunSpeedPlan(seconds); break;
        case Phase::Stopping: WaitForMiddle(); break;
        case Phase::Fixing: Fix(seconds); break;
        case Phase::Glowing: Glow(seconds); break;
        default: break;
        }
        if (_phase == Phase::Spinning || _phase == Phase::Stopping) {
            SpinWheel(seconds);
            CheckForReposition();
        }
        if (_outlineTime < OutlineSeconds && _phase != Phase::Waiting) {
            _outlineTime += seconds;
            _outlineProgress =
                Math::Lerp(OutlineRest, 1.0f, Evaluate(Ease::OutCubic, std::min(1.0f, _outlineTime / OutlineSeconds)));
        }
        // A wheel that waits for a tap is left alone.
        if (_phase != Phase::Waiting)
            ShowWheel();
    } catch (const std::exception& error) {
        FailAndClose("stop", error);
    }
}

void LuckySpinScreen::SpinWheel(float seconds) {
    _wheelAngle += rotateSpeed * _speedMultiplier * seconds;
    _sinceTick += seconds;
}

// The top slot, once it has passed the top of the arc, comes back below the bottom one with a new prize.
void LuckySpinScreen::CheckForReposition() {
    while (GetAngleOf(_pointer) > _targetAngle && GetAngleOf(_pointer) < 180) {
        const int bottom = (_pointer + 1) % ITEM_COUNT;
        _itemAngles[static_cast<std::size_t>(_pointer)] =
            _itemAngles[static_cast<std::size_t>(bottom)] - ROTATE_PER_ITEM;
        SetupItem(*_items[static_cast<std::size_t>(_pointer)]);
        _pointer = _pointer == 0 ? ITEM_COUNT - 1 : _pointer - 1;
    }
    // A click each time a slot passes the pointer, which slows with the wheel. At full speed they would overlap into
    // a buzz (and each overlap takes one more voice), so they come at most so often.
    const int passed = static_cast<int>(std::floor((_wheelAngle + HalfSlot) / ROTATE_PER_ITEM));
    if (passed != _lastTickSlot) {
        _lastTickSlot = passed;
        if (tickSound && _sinceTick >= TickInterval) {
            _sinceTick = 0;
            tickSound->Play();
        }
    }
}

void LuckySpinScreen::RunSpeedPlan(float seconds) {
    _phaseTime += seconds;
    while (_segment < _speedPlan.size() && _phaseTime >= _speedPlan[_segment].seconds) {
        _phaseTime -= _speedPlan[_segment].seconds;
        ++_segment;
    }
    if (_segment >= _speedPlan.size()) {
        _speedMultiplier = _speedPlan.back().to;
        BeginStop();
        return;
    }
    const Segment& now = _speedPlan[_segment];
    const float progress = now.seconds > 0 ? _phaseTime / now.seconds : 1;
    _speedMultiplier = Math::LerpUnclamped(now.from, now.to, Evaluate(now.ease, progress));
}

void LuckySpinScreen::BeginStop() {
    _phase = Phase::Stopping;
    _outlineProgress = OutlineRest;
    skipButton->GetNode().SetActive(false);
    // The console keeps a line where SKIP stood while the wheel slows; shaped since the wheel opened, only unseen.
    luckText->color.a = 1;
}

// It creeps on until the middle slot is half past the pointer, then goes back onto it: the next one nearly made it.
void LuckySpinScreen::WaitForMiddle() {
    const float angle = GetAngleOf(GetMiddle());
    if (angle <= HalfSlot || angle > 180)
        return;
    _speedMultiplier = 0;
    _fixFrom = _wheelAngle;
    _fixBy = -angle;
    _fixSeconds = std::abs(angle / ROTATE_PER_ITEM * fixDuration);
    _phaseTime = 0;
    _phase = Phase::Fixing;
}

void LuckySpinScreen::Fix(float seconds) {
    _phaseTime += seconds;
    const float progress = _fixSeconds > 0 ? std::min(1.0f, _phaseTime / _fixSeconds) : 1;
    _wheelAngle = _fixFrom + _fixBy * Evaluate(fixEase, progress);
    if (progress < 1)
        return;
    _outlineTime = 0;
    _phaseTime = 0;
    _phase = Phase::Glowing;
    if (stopSound)
        stopSound->Play();
}

void LuckySpinScreen::Glow(float seconds) {
    _phaseTime += seconds;
    const float progress = Evaluate(flowFadeEase, std::min(1.0f, _phaseTime / glowFadeDuration));
    frameGlow->SetAlpha(progress);
    _items[static_cast<std::size_t>(GetMiddle())]->SetHighlight(progress);
    backgroundParticle->GetNode().SetLocalScale(Vec3{Math::Lerp(ParticleRest, ParticleBurst, progress)});
    if (_phaseTime < glowFadeDuration + giveRewardDelayDuration)
        return;
    backgroundParticle->GetNode().SetLocalScale(Vec3{ParticleRest});
    _outlineProgress = OutlineRest;
    _phase = Phase::Revealing;
    burst->SetActive(false);
    burst->SetActive(true);
    if (burstSound)
        burstSound->Play();
    GiveReward().Forget();
}

Task<> LuckySpinScreen::GiveReward() {
    frameGlow->SetAlpha(0);
    RewardInfoPtr info;
    try {
        info = _claim->Claim(GetMiddleItem().GetSlot(), Parameters.LuckySpinPack, Parameters.PurchaseType);
    } catch (const std::exception& error) {
        FailAndClose("reveal", error);
        co_return;
    }
    // The prize is granted and the batch counted down; nothing below can undo that.
    if (info) {
        const Ref<LuckySpinRewardScreen> reveal = co_await _uiFrame->OpenAsync<LuckySpinRewardScreen>(
            {.RewardInfo = info, .Placement = Parameters.LuckySpinPack.id + "_" + Parameters.PurchaseType});
        if (!reveal)
            Log::Warning("[LuckySpin] The reveal of a prize was already opening");
    }
    if (!IsOpened())
        co_return;
    if (_spinCount <= 0) {
        Close();
        co_return;
    }
    try {
        SetSpinCountText();
        _wheelAngle = 0;
        LayOutItems();
        ShowWheel();
    } catch (const std::exception& error) {
        FailAndClose("reveal", error);
        co_return;
    }
    frameGlow->SetAlpha(0);
    _phase = Phase::Waiting;
    SetButtons(true, false);
}

void LuckySpinScreen::FailAndClose(std::string_view step, const std::exception& error) {
    Log::Error("[LuckySpin] The wheel of '{}' closes, its {} failed: {}", Parameters.LuckySpinPack.id, step,
               error.what());
    // During its opening it cannot close yet: its first frame does.
    _phase = Phase::Closing;
    if (IsOpened())
        Close();
}

float LuckySpinScreen::GetAngleOf(int index) const {
    return Normalize(_wheelAngle + _itemAngles[static_cast<std::size_t>(index)]);
}

void LuckySpinScreen::ShowWheel() {
    wheelRoot->SetLocalRotation(Math::AngleAxis(_wheelAngle, Axis::Forward));
    for (std::size_t i = 0; i < _items.size(); ++i)
        _itemNodes[i]->SetLocalRotation(Math::AngleAxis(_itemAngles[i], Axis::Forward));
    // "Progress" lights the frame about the winner, and swells it a little.
    frameOutline->SetAlpha(Math::Lerp(0.5f, 1.0f, _outlineProgress));
    frameOutline->GetNode().SetLocalScale(Vec3{1 + 0.1f * (_outlineProgress - OutlineRest)});
}

} // namespace LuckySpinSystem::UI
