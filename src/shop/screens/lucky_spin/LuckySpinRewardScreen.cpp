/*
 * Reveals one won prize and leads the player out again. Opening sets up the currency bars, then
 * SetVisuals picks the groups, the preview and the buttons by the dynamic type of the reward.
 * Whole cosmetics go straight to claim or equip, fragments first fill a progress bar, and a
 * currency sends icons to its bar before the screen closes. What the reveal holds meanwhile (the
 * currency notice, the pooled flow, the shared previews) is given back in OnClosed, so a skip
 * needs no cleanup of its own.
 */
#include "shop/screens/lucky_spin/LuckySpinRewardScreen.h"

#include "app/economy/CurrencyBars.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/economy/flow/CurrencyFlowService.h"
#include "app/economy/flow/UIFlowPool.h"
#include "content/providers/AddressableProviderBase.h"
#include "engine/ui/UiTweens.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/customization/previews/BackgroundControllerCostume.h"
#include "rewards/customization/previews/BackgroundControllerSmashFX.h"
#include "rewards/customization/previews/BackgroundControllerTrail.h"
#include "rewards/customization/previews/BackgroundRotateController.h"
#include "rewards/kinds/CosmeticRewards.h"

namespace LuckySpinSystem {

using namespace CustomizationSystem;
using LoadingState = Kto::UI::PreloaderView::LoadingState;

namespace {

// Used both for the delay of the shards and for the wait before the bar moves, so that the bar
// starts as the first shard lands.
constexpr float ShardStartDelay = 0.25f;

std::string FormatProgress(float fragments, int needed) {
    // Rounded, because a fill fraction multiplied back can fall just short of a whole number:
    // 2.9999 of 10 shows as "3/10", where cutting it off would show "2/10".
    return fmt::format("{}/{}", static_cast<int>(std::nearbyint(fragments)), needed);
}

} // namespace

void LuckySpinRewardScreen::Awake() {
    UIScreen::Awake();
    _backgroundRotateController = GetNode().GetComponent<Main::BackgroundRotateController>();
}

void LuckySpinRewardScreen::OnCreated() {
    lockShine->SetActive(false);
    _bars = AddCurrencyBars(currencyBars);
}

Task<> LuckySpinRewardScreen::OnOpenedAsync() {
    // Null for any prize that is not a currency; then no bar is held back.
    const auto* won = dynamic_cast<const CurrencyRewardInfo*>(Parameters.RewardInfo.get());
    for (const Ref<CurrencyBar>& bar : _bars) {
        bar->Initialize(_currencySave);
        const bool isWon = won && won->Currency == bar->GetCurrency();
        // A currency in this list has its bar shown only when it is the one won; the bars of the
        // others stay on for every prize.
        const bool onlyWhenWon = std::ranges::find(barsShownWhenWon, bar->GetCurrency()) != barsShownWhenWon.end();
        bar->GetNode().SetActive(isWon || !onlyWhenWon);
        // The balance already contains the prize, so the bar is held at what it was before. With
        // 150 owned and 50 won it stands at 100 until the icons land; a balance smaller than the
        // prize is held at 0 rather than below.
        if (isWon)
            bar->HoldAt(std::max(0.0f, _currencySave->GetValue(won->Currency->Uid) - static_cast<float>(won->Amount)));
    }
    // Notes that the bar is still owed its update, which ShowCurrencyLanded pays once.
    _isCurrencyHeldBack = won != nullptr;
    SetVisuals();
    if (revealSound)
        revealSound->Play();
    co_return;
}

void LuckySpinRewardScreen::SetVisuals() {
    // Every group is switched off first, and the branches below turn on only what they need. A
    // reward that matches none of them leaves all of them off.
    for (const Ref<Node>& group :
         {trailGroup, smashFXGroup, currencyGroup, customizationGroup, progressGroup, costumeGroup})
        group->SetActive(false);
    const IRewardInfo* info = Parameters.RewardInfo.get();

    if (const auto* costume = dynamic_cast<const Rewards::CostumeRewardInfo*>(info)) {
        ShowCosmetic(*costume->Costume, costumeGroup);
        ShowCostume(*costume->Costume, true);
        // The handler keeps the pointer to the costume's data, not the reward info, so equipping
        // does not depend on the cast above.
        HookCosmeticButtons([this, costume = costume->Costume] { _customizationService->SetActiveCostume(*costume); });
    } else if (const auto* fragment = dynamic_cast<const Rewards::CostumeFragmentRewardInfo*>(info)) {
        ShowCosmetic(*fragment->Costume, costumeGroup);
        ShowCostume(*fragment->Costume, false);
        progressGroup->SetActive(true);
        // Without it, pieces of a costume look like the whole costume won.
        fragmentAmount->SetText(fragment->Amount == 1 ? std::string{"+1 Fragment"}
                                                      : fmt::format("+{} Fragments", fragment->Amount));
        ClearButtons();
        skipButton->GetNode().SetActive(true);
        skipButton->OnClick.Subscribe(this, [this] {
            skipButton->OnClick.Clear();
            EndFragmentAnimation();
        });
        // A task, since the screen is still hidden while it is prepared, and a routine would not start.
        AnimateCostumeFragments(fragment->Costume, fragment->Amount, _fragmentAnimation.GetToken()).Forget();
    } else if (const auto* trail = dynamic_cast<const Rewards::TrailRewardInfo*>(info)) {
        ShowCosmetic(*trail->Trail, trailGroup);
        ShowTrail(*trail->Trail);
        HookCosmeticButtons([this, trail = trail->Trail] { _customizationService->SetActiveTrail(*trail); });
    } else if (const auto* smash = dynamic_cast<const Rewards::SmashFXRewardInfo*>(info)) {
        ShowCosmetic(*smash->SmashFX, smashFXGroup);
        ShowSmashFX(*smash->SmashFX);
        HookCosmeticButtons([this, smash = smash->SmashFX] { _customizationService->SetActiveSmashFX(*smash); });
    } else if (const auto* currency = dynamic_cast<const CurrencyRewardInfo*>(info)) {
        ShowCurrency(*currency);
    }
}

// The part that costumes, fragments, trails and smash effects share; the caller passes the group
// that belongs to its kind. A rarity without an entry gets the background of a default VisualData.
void LuckySpinRewardScreen::ShowCosmetic(const CosmeticData& cosmetic, Ref<Node> group) {
    customizationGroup->SetActive(true);
    group->SetActive(true);
    costumeName->SetText(cosmetic.Name);
    rarityView->Init(cosmetic.Rarity);
    const VisualData* style = costumeVisuals.Find(cosmetic.Rarity);
    SetBackground(style ? *style : VisualData{});
}

// Without the menu's stages (in a scene that has none) each cosmetic shows as its picture.
void LuckySpinRewardScreen::ShowCostume(const CostumeData& costume, bool canSpin) {
    // The picture stays hidden until LoadCostumeIcon has a sprite for it; with a stage it is not
    // used at all.
    costumeIcon->GetNode().SetActive(false);
    costumeRawImage->GetNode().SetActive(static_cast<bool>(_costumeBackgroundController));
    if (!_costumeBackgroundController) {
        LoadCostumeIcon(costume.IconAsset).Forget();
        return;
    }
    _costumeBackgroundController->SetStatus(true, costumeRawImage);
    _costumeBackgroundController->UpdateCharacterModelAsync(&costume).Forget();
    // Fragments pass false here, so a costume that is not won as a whole is shown but cannot be
    // turned.
    if (canSpin && _backgroundRotateController)
        _backgroundRotateController->Enable(*_costumeBackgroundController);
}

void LuckySpinRewardScreen::ShowTrail(const TrailData& trail) {
    const bool hasPreview = static_cast<bool>(_trailBackgroundController);
    trailRawImage->GetNode().SetActive(hasPreview);
    trailImage->GetNode().SetActive(!hasPreview);
    trailImage->SetSprite(trail.Icon);
    if (!hasPreview)
        return;
    _trailBackgroundController->SetStatus(true, trailRawImage);
    _trailBackgroundController->SetActiveTrail(true);
    _trailBackgroundController->UpdateTrail(&trail);
    // Remembers that this screen set the trail going, so that TurnPreviewsOff stops it only in
    // that case.
    _isTrailRunning = true;
}

void LuckySpinRewardScreen::ShowSmashFX(const SmashFXData& smashFX) {
    const bool hasPreview = static_cast<bool>(_smashFXBackgroundController);
    smashFXRawImage->GetNode().SetActive(hasPreview);
    smashFXImage->GetNode().SetActive(!hasPreview);
    smashFXImage->SetSprite(smashFX.Icon);
    if (!hasPreview)
        return;
    _smashFXBackgroundController->SetStatus(true, smashFXRawImage);
    _smashFXBackgroundController->UpdateSmashFX(&smashFX);
    _isSmashRunning = true;
}

// The previews are shared with other screens: each is stopped, then let go of by this screen's own image, so that one
// that a screen beneath showed comes back to it as it was, and the rest are left off and still.
void LuckySpinRewardScreen::TurnPreviewsOff() {
    if (_trailBackgroundController) {
        // Reads the flag and clears it in one step. A second call, or a reveal that showed no
        // trail, therefore does not stop a trail that another screen has running.
        if (std::exchange(_isTrailRunning, false))
            _trailBackgroundController->SetActiveTrail(false);
        _trailBackgroundController->SetStatus(false, trailRawImage);
    }
    if (_smashFXBackgroundController) {
        if (std::exchange(_isSmashRunning, false))
            _smashFXBackgroundController->SetActiveSmash(false);
        _smashFXBackgroundController->SetStatus(false, smashFXRawImage);
    }
    if (_costumeBackgroundController)
        _costumeBackgroundController->SetStatus(false, costumeRawImage);
    if (_backgroundRotateController)
        _backgroundRotateController->Disable();
}

void LuckySpinRewardScreen::SetBackground(const VisualData& style) {
    // Picture and gradient exclude each other: one flag turns the picture on and the gradient with
    // its glow off, or the reverse. The sprite is set to null when unused, so none is left from an
    // earlier prize.
    backgroundImage->SetSprite(style.useImageAsBackground ? style.backgroundImage : nullptr);
    backgroundImage->GetNode().SetActive(style.useImageAsBackground);
    backgroundGradient->SetEnabled(!style.useImageAsBackground);
    glowImage->SetEnabled(!style.useImageAsBackground);
    // Both ends get the same colour, which makes the gradient a flat fill.
    backgroundGradient->SetGradient(style.backgroundColor, style.backgroundColor);
    glowImage->color = style.highlightColor;
}

void LuckySpinRewardScreen::ShowCurrency(const CurrencyRewardInfo& info) {
    currencyGroup->SetActive(true);
    const VisualData* style = currencyVisuals.Find(info.Currency);
    SetBackground(style ? *style : VisualData{});
    currencyAmount->SetText(std::to_string(info.Amount));
    // The icon depends on the style as well: a currency without an entry shows its amount with no
    // picture.
    currencyImage->SetSprite(style ? info.Currency->Icon : nullptr);

    ClearButtons();
    claimButton->GetNode().SetActive(true);
    // Claiming does not close the screen at once; it starts the flight of the icons, and their end
    // closes it.
    claimButton->OnClick.Subscribe(this, &LuckySpinRewardScreen::ClaimCurrency);
}

// Takes the equipping as a function, so that costumes, trails and smash effects share the same two
// buttons. Claim only closes, while equip does its work before closing.
void LuckySpinRewardScreen::HookCosmeticButtons(std::function<void()> equip) {
    ClearButtons();
    equipButton->GetNode().SetActive(true);
    claimButton->GetNode().SetActive(true);
    equipButton->OnClick.Subscribe(this, [this, equip = std::move(equip)] {
        equip();
        ClearButtons();
        Close();
    });
    claimButton->OnClick.Subscribe(this, [this] {
        ClearButtons();
        Close();
    });
}

// Brings the three buttons back to a blank state. Each stage calls it before adding its own
// handlers, since a handler left from the stage before would run as well; the caller then shows
// the buttons that it wants.
void LuckySpinRewardScreen::ClearButtons() {
    for (const Ref<Button>& button : {claimButton, equipButton, skipButton}) {
        button->OnClick.Clear();
        button->GetNode().SetActive(false);
    }
}

// Plays the gain from the count before the prize to the count now, as the fragments are already in
// the owned amount. With 7 owned, 3 won and 10 needed, the bar starts at 4/10, the lighter fill
// behind it stands at 7/10 and three shards fly.
Task<> LuckySpinRewardScreen::AnimateCostumeFragments(const CostumeData* costume, int amount, CancellationToken token) {
    const int owned = _customizationService->GetCostumeFragmentAmount(costume->Id);
    // At least 1, because it divides below.
    const int needed = std::max(1, costume->FragmentCount);
    const int before = std::max(0, owned - amount);
    progressFill->fillAmount = static_cast<float>(before) / static_cast<float>(needed);
    progressPreFill->fillAmount = static_cast<float>(owned) / static_cast<float>(needed);
    progressText->SetText(FormatProgress(static_cast<float>(before), needed));
    lockShine->SetActive(false);
    lockAnimator->StopClip();

    // Only the fragments that still count towards the costume fly.
    const int shards = std::min(owned, needed) - before;
    flowGroup->SetActive(true);
    CreateShards(*costume, shards);
    // Lasts until the first shard has landed: its start delay plus its flight.
    co_await Wait::Seconds(ShardStartDelay + flowDuration, token);
    if (shards > 0) {
        // The bar runs from the first landing until one flight time after the last. With three
        // shards, an interval of 0.1 and a flight of 0.5, that is 0.2 + 0.5 = 0.7 seconds.
        const float seconds = flowInterval * static_cast<float>(shards - 1) + flowDuration;
        Tweens::To(progressFill, progressFill->fillAmount, progressPreFill->fillAmount, seconds)
            .OnUpdate(this, [this, needed] {
                progressText->SetText(FormatProgress(progressFill->fillAmount * static_cast<float>(needed), needed));
            });
        co_await Wait::Seconds(seconds, token);
    }
    EndFragmentAnimation();
}

void LuckySpinRewardScreen::CreateShards(const CostumeData& costume, int count) {
    // Shards of an earlier run are destroyed first, so the group holds only those of this prize.
    for (const Ref<Node>& spent : flowGroup->ListChildren())
        spent->DestroyNow();
    for (int i = 0; i < count; ++i) {
        const Ref<LuckySpinRewardShardFlow> shard = shardFlow.Instantiate(flowGroup);
        LoadShardIcon(shard, costume.IconAsset).Forget();
        // The last one made leaves first.
        const float delay = ShardStartDelay + flowInterval * static_cast<float>(count - 1 - i);
        const Ref<Node> node = &shard->GetNode();
        // The move and the sequence below share delay, duration and ease, so a shard reaches its
        // final scale just as it arrives; then come the sound and the shrinking to nothing.
        Tweens::Move(node, flowTarget->GetPosition(), flowDuration).SetEase(flowEase).SetDelay(delay);
        Tweens::Sequence(node)
            .AppendInterval(delay)
            .Append(Tweens::Scale(node, flowFinalScale, flowDuration).SetEase(flowEase))
            .AppendCallback(this,
                            [this] {
                                if (shardSound)
                                    shardSound->Play();
                            })
            .Append(Tweens::Scale(node, 0, destroyDuration).SetEase(flowEase));
    }
}

Task<> LuckySpinRewardScreen::LoadCostumeIcon(std::string key) {
    const Sprite* sprite = co_await _addressableProviderBase->LoadAsync<Sprite>(std::move(key), &costumeIcon->GetNode(),
                                                                                _cts.GetToken(), false, 5);
    // Without a sprite the node stays off, so no blank picture shows.
    costumeIcon->GetNode().SetActive(sprite != nullptr);
    costumeIcon->SetSprite(sprite);
}

Task<> LuckySpinRewardScreen::LoadShardIcon(Ref<LuckySpinRewardShardFlow> shard, std::string key) {
    shard->characterImage->SetEnabled(false);
    shard->preLoaderView->SetState(LoadingState::LoadingWheel);
    const Sprite* sprite = co_await _addressableProviderBase->LoadAsync<Sprite>(
        std::move(key), &shard->characterImage->GetNode(), _cts.GetToken(), false, 5);
    // The shard may have been destroyed during the load, by a new run or by the closing of the
    // screen.
    if (!shard)
        co_return;
    shard->characterImage->SetEnabled(sprite != nullptr);
    shard->characterImage->SetSprite(sprite);
    shard->preLoaderView->SetState(sprite ? LoadingState::Hide : LoadingState::LoadFailed);
}

/// Also where a skip lands: the bar full to what is owned, and the way on.
void LuckySpinRewardScreen::EndFragmentAnimation() {
    // Stops the animation task that may still be waiting when a skip leads here, and leaves a
    // fresh token for the next run.
    _fragmentAnimation.CancelAndRenew();
    const auto* fragment = dynamic_cast<const Rewards::CostumeFragmentRewardInfo*>(Parameters.RewardInfo.get());
    if (!fragment)
        return;
    const CostumeData* costume = fragment->Costume;
    const bool hasCostume = _customizationService->HasCostume(costume->Id);
    // The shards' tweens end before their group is hidden, so they do not run on unseen.
    for (const Ref<Node>& shard : flowGroup->ListChildren())
        Tweens::Kill(shard);
    flowGroup->SetActive(false);
    Tweens::Kill(progressFill);
    // The fill behind the bar already stands at the final share, so the result is the same
    // wherever the animation was cut: 7 of 10 reads "7/10" after a skip too.
    progressFill->fillAmount = progressPreFill->fillAmount;
    progressText->SetText(
        FormatProgress(progressFill->fillAmount * static_cast<float>(std::max(1, costume->FragmentCount)),
                       std::max(1, costume->FragmentCount)));
    if (hasCostume) {
        if (lockOpenClip)
            lockAnimator->PlayClip(*lockOpenClip);
        lockShine->SetActive(true);
    }
    HookCosmeticButtons([this, costume] { _customizationService->SetActiveCostume(*costume); });
    // Must follow HookCosmeticButtons, which shows both buttons. Equip is then hidden again unless
    // these fragments belong to a costume that the player has.
    equipButton->GetNode().SetActive(hasCostume);
}

// Hooked only by ShowCurrency, which runs just for a currency reward, so the cast is used without
// a test.
void LuckySpinRewardScreen::ClaimCurrency() {
    const auto* info = dynamic_cast<const CurrencyRewardInfo*>(Parameters.RewardInfo.get());
    ClearButtons();
    skipButton->GetNode().SetActive(true);
    skipButton->OnClick.Subscribe(this, &LuckySpinRewardScreen::SkipCurrency);

    // Kept in the member at once, so that OnClosed can return it to the pool however the flight
    // ends.
    _flow = _uiFlowPool->Get();
    _flow->GetNode().SetParent(&GetNode(), Keep::WorldPose);
    // The icons start from the prize's picture, wherever the pooled node stood before.
    _flow->GetNode().SetPosition(currencyImage->GetNode().GetPosition());
    const Ref<CurrencyBar> bar = FindCurrencyBar(_bars, info->Currency);
    if (!bar)
        throw std::out_of_range{fmt::format("The currency '{}' has no bar to fly to", info->Currency->Uid)};
    // The bar begins to count with the first icon that lands, not with the last; the end of the
    // whole flow closes the screen.
    _flow->OnFirstParticleFinish.Subscribe(this, &LuckySpinRewardScreen::ShowCurrencyLanded);
    _flow->OnStop.Subscribe(this, [this] {
        // The icons also stop when a skip's closing switches this screen off, and then it is closing already.
        if (!GetNode().IsActive())
            return;
        ReleaseFlow();
        Close();
    });
    _flow->PlayFlow(bar->GetFlowTarget(), CurrencyFlowService::GetFlowAmount(info->Amount, *info->Currency),
                    CurrencyFlowService::GetFlowParameters(*info->Currency));
}

void LuckySpinRewardScreen::SkipCurrency() {
    skipButton->OnClick.Clear();
    skipButton->GetNode().SetActive(false);
    // Closing does the rest: OnClosed updates the bar and returns the flow, even if no icon has
    // landed yet.
    Close();
}

// The bars count on from the balance they were held at, to the one that the grant made.
void LuckySpinRewardScreen::ShowCurrencyLanded() {
    // Called by the first landing and again by OnClosed; whichever comes first sends the update
    // and the other does nothing. The flag is set only for a currency prize, so past this line the
    // cast finds one.
    if (!std::exchange(_isCurrencyHeldBack, false))
        return;
    const auto* info = dynamic_cast<const CurrencyRewardInfo*>(Parameters.RewardInfo.get());
    _currencySave->CurrencyChangedCallback(info->Currency->Uid);
}

// Safe to call twice: the member is null after the first time. The flow is reset before it goes
// back, so the pool does not receive one that still carries this screen's handlers and motion.
void LuckySpinRewardScreen::ReleaseFlow() {
    if (!_flow)
        return;
    _flow->Reset();
    _uiFlowPool->Return(_flow);
    _flow = nullptr;
}

void LuckySpinRewardScreen::OnClosed() {
    // Nothing that this reveal set going outlives it, and no bar is left behind the balance.
    ShowCurrencyLanded();
    ReleaseFlow();
    _fragmentAnimation.CancelAndRenew();
    for (const Ref<Node>& shard : flowGroup->ListChildren())
        shard->DestroyNow();
    Tweens::Kill(progressFill);
    // Drops icon loads still under way, and renews the source because the same screen can open
    // again.
    _cts.CancelAndRenew();
    ClearButtons();
    // Listeners hear of the closing after the bar, the flow and the buttons are settled, but while
    // the previews are still on.
    OnClose.Raise();
    TurnPreviewsOff();
}

void LuckySpinRewardScreen::OnDestroy() {
    // Cancelled without renewal, as nothing loads for this screen after it.
    _cts.Cancel();
}

} // namespace LuckySpinSystem
