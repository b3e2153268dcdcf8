/*
 * Plays the player's progress along the road. Opening the screen starts UpdateTrophies, which
 * animates the count to the next stop, lets RewardPathClaims advance, reveals what was claimed and
 * repeats until nothing is left to show; then an exit button appears. The list asks this class for
 * its cells, highest entry first, so road indexes and list indexes run in opposite directions and
 * go through ToCellIndex. Claimed currency is paid when its first icon lands, or on closing if
 * that comes first.
 */
#include "progression/road/screens/RewardPathScreen.h"

#include "app/analytics/AnalyticService.h"
#include "app/economy/CurrencyBars.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/economy/flow/CurrencyFlowService.h"
#include "app/economy/flow/UIFlowPool.h"
#include "app/features/FeatureData.h"
#include "app/features/IChallengesTab.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "app/unlocks/CurrencyUnlockedScreen.h"
#include "app/unlocks/FeatureUnlockedScreen.h"
#include "engine/ui/UiTweens.h"
#include "progression/road/RewardPathSave.h"
#include "progression/road/RewardPathUtil.h"
#include "progression/road/screens/unlocks/AbilityUnlockedScreen.h"
#include "progression/road/screens/unlocks/GearUnlockedScreen.h"
#include "progression/road/screens/unlocks/ModeUnlockedScreen.h"
#include "progression/road/screens/unlocks/TourUnlockedScreen.h"
#include "rewards/granting/RewardProcessor.h"
#include "rewards/kinds/UnlockRewards.h"
#include "rewards/reveal/screens/RewardSequenceManager.h"
#include "shop/screens/lucky_spin/LuckySpinRewardScreen.h"

namespace Progression {
namespace {

/// The menu answers it; elsewhere nothing is bound and nothing opens.
void OpenChallengesHub(const Ref<App::IChallengesTab>& hub) {
    if (hub)
        hub->Open();
}

constexpr const char* ChestPlacement = "reward_path_chest";
/// How far below the first entry the road begins, in heights of a currency cell.
constexpr float RoadStartBelowFirstCell = 0.3f;

float RoundHalfToEven(float value) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

} // namespace

void RewardPathScreen::OnCreated() {
    currencyPanel->alpha = 0;
    _bars = AddCurrencyBars(currencyBars);
    // Each template is built once just to read its height, so that GetCellSize can answer for
    // entries that have no live cell. This comes before SetSource, because the sizes are read from
    // this map.
    for (const auto& [kind, cell] : cellTemplates)
        _cellHeights[kind] = cell.GetTemplate().Build()->GetComponent<RewardPathEntryController>()->cellHeight;
    progressBar->SetValueWithoutNotify(0);
    markerBar->SetValueWithoutNotify(0);
    list->SetSource(this);
    closeButton->OnClick.Subscribe(this, &RewardPathScreen::Close);
    okButton->OnClick.Subscribe(this, &RewardPathScreen::Close);
}

void RewardPathScreen::OnOpened() {
    list->Reload();
    goldBurst->GetNode().SetActive(false);
    closeButton->GetNode().SetActive(false);
    okButton->GetNode().SetActive(false);
    // The handle is kept so that a cell's claim handler can tell whether a run is still going.
    _update = StartRoutine(UpdateTrophies());
}

void RewardPathScreen::OnClosed() {
    // UpdateTrophies subscribes again at the next opening.
    list->OnScrolled.Unsubscribe(this);
    progressBar->SetValueWithoutNotify(0);
    if (countingSound)
        countingSound->Stop();
    // Icons still in the air are paid all the same.
    LandCurrency();
    // Still set when closing cuts a flight short. Clearing it after the return keeps the same flow
    // from going back to the pool twice.
    if (_flow) {
        _flow->Reset();
        _uiFlowPool->Return(_flow);
        _flow = nullptr;
    }
    // FlyCurrency leaves a delayed fade behind, which could otherwise still change the alpha after
    // it is reset here.
    Tweens::Kill(currencyPanel);
    currencyPanel->alpha = 0;
}

void RewardPathScreen::OnDestroy() {
    Tweens::Kill(currencyPanel);
}

int RewardPathScreen::GetCellCount() {
    // The road is known once the screen has opened.
    return _rewardPathUtil ? _rewardPathUtil->GetTotalIndexes() : 0;
}

float RewardPathScreen::GetCellSize(int index) {
    const RewardPathTemplate kind = _rewardPathUtil->GetRewardPathEntryAtIndex(ToCellIndex(index)).RewardPathTemplate;
    // A kind without a template takes the height of the Currency cell. GetCellView falls back to
    // the same kind, and the two have to agree, or a cell would not fit the room the list keeps
    // for it.
    const float* height = _cellHeights.Find(kind);
    return height ? *height : _cellHeights.At(RewardPathTemplate::Currency);
}

Ref<Component> RewardPathScreen::GetCellView(RecyclingList& source, int index) {
    const int roadIndex = ToCellIndex(index);
    const RewardPathEntry entry = _rewardPathUtil->GetRewardPathEntryAtIndex(roadIndex);
    const auto* cellTemplate = cellTemplates.Find(entry.RewardPathTemplate);
    const Ref<RewardPathEntryController> cell =
        source.TakeCell(cellTemplate ? *cellTemplate : cellTemplates.At(RewardPathTemplate::Currency));
    // The threshold itself counts as reached: with 100 trophies the entry at 100 is claimed and
    // the one at 101 is locked.
    const bool claimed = entry.TrophyThreshold <= _rewardPathSave->GetLastReachedTrophies();
    cell->Setup(entry, claimed ? RewardPathEntryController::State::Claimed : RewardPathEntryController::State::Locked);
    // Has to follow Setup, which clears the event. The check keeps a second run from advancing the
    // claims while the first is still showing them.
    cell->OnClaim.Subscribe(this, [this] {
        if (!_update.IsRunning())
            _update = StartRoutine(UpdateTrophies());
    });
    cell->GetNode().name = fmt::format("Entry-{}", roadIndex);
    return cell;
}

int RewardPathScreen::ToCellIndex(int roadIndex) {
    // Its own inverse, so it converts both ways: with 10 entries, road index 0 is list index 9,
    // and list index 9 is road index 0.
    return GetCellCount() - 1 - roadIndex;
}

Routine RewardPathScreen::UpdateTrophies() {
    co_await JumpToLastReached(0);
    co_await Wait::NextFrame();
    // Scrolling moves the road under the marker, so the marker's place has to be worked out again
    // although the trophies stay the same.
    list->OnScrolled.Subscribe(
        this, [this] { UpdateTrophyMarker(static_cast<float>(_rewardPathSave->GetLastProcessedTrophies())); });

    while (_claims->HasProgressToShow()) {
        // Read afresh in each round, since the saved count moves on as the claims advance.
        const auto from = static_cast<float>(_rewardPathSave->GetLastProcessedTrophies());
        const auto to = static_cast<float>(_claims->GetNextStop());
        if (from != to)
            co_await AnimateCount(from, to);
        std::optional<RoadClaim> claim = _claims->Advance();
        UpdateTrophyMarker(static_cast<float>(_rewardPathSave->GetLastProcessedTrophies()));
        // A stop may bring no claim; the loop then goes straight on to the next one.
        if (claim)
            co_await Claim(std::move(*claim));
    }
    ShowExitButtons();
}

Routine RewardPathScreen::AnimateCount(float from, float to) {
    // The curve's last key sets the length in seconds, with 1 for an empty curve and at least
    // 0.01, so that the division below stays finite.
    const auto& keys = trophyAnimationCurve.GetKeys();
    const float duration = keys.empty() ? 1 : std::max(keys.back().time, 0.01f);
    if (countingSound)
        countingSound->Play();
    // Runs as well when the coroutine is destroyed in the middle of a wait, so the sound does not
    // outlast the count.
    const ScopeExit quiet{[this] {
        if (countingSound)
            countingSound->Stop();
    }};
    // `t` runs from 0 to 1, while the curve is read in seconds. With a last key at 2 s, a frame of
    // 0.02 s adds 0.01; where the curve gives 0.5, a count from 100 to 200 shows 150.
    for (float t = 0; t < 1; t += Time::GetDeltaTime() / duration) {
        UpdateTrophyMarker(from + (to - from) * Math::Clamp01(trophyAnimationCurve.Evaluate(t * duration)));
        co_await Wait::NextFrame();
    }
    // The last frame seldom falls exactly on the end, so the final value is set outright.
    UpdateTrophyMarker(to);
}

Routine RewardPathScreen::Claim(RoadClaim claim) {
    if (claimSound)
        claimSound->Play();
    const auto* currency = dynamic_cast<const CurrencyRewardData*>(claim.reward.get());
    if (currency && currency->Currency == _currencyDatabase->Gold() && currency->Amount.Max > 0)
        PlayGoldBurst(claim.index);
    // Redraws the cells in view before the reveal, so that the entry just reached takes its new
    // state.
    list->ReloadInPlace();

    const auto* chest = dynamic_cast<const Rewards::ChestRewardData*>(claim.reward.get());
    // ShowReward reads ChestData without a check of its own, so a chest without it has to stop
    // here. Just this claim ends; the loop goes on.
    if (chest && !chest->ChestData) {
        Log::Error("[Reward Path Bug - E2] Local member chest.ChestData of method DoClaimEntry is unexpectedly null");
        co_return;
    }

    // A popup that announces the reward stays up while the road goes on: the icons fly over it to their bar.
    const Shown shown = co_await ShowReward(claim);
    // Without a popup, a short pause sets this reward apart from the next. If the road may not go
    // on, the pause, the flight and the scroll are all left out.
    if (!shown.screen) {
        if (!shown.goOn)
            co_return;
        co_await Wait::Seconds(0.5);
    }

    if (currency)
        co_await FlyCurrency(*currency, claim.index);
    // The waits above leave time for the road to be closed, and then there is nothing to scroll.
    if (IsOpened()) {
        co_await Wait::Frames(2);
        co_await JumpToLastReached(0.2f);
    }
}

Task<RewardPathScreen::Shown> RewardPathScreen::ShowReward(RoadClaim claim) {
    // The first matching kind decides. Popups are opened but not waited for; a chest is the
    // exception, as its sequence has to finish before the road goes on, and it hands back no
    // screen.
    const IRewardData* reward = claim.reward.get();
    if (const auto* tour = dynamic_cast<const Rewards::TourRewardData*>(reward))
        co_return Shown{_uiFrame->Open<Main::TourUnlockedScreen>(tour->Tour)};
    if (const auto* feature = dynamic_cast<const Rewards::FeatureRewardData*>(reward)) {
        const Ref<FeatureUnlockedScreen> screen = _uiFrame->Open<FeatureUnlockedScreen>(feature->Feature);
        // The challenges, once announced, are shown at once.
        if (feature->Feature == _featureDatabase->Challenges)
            screen->OnCloseEvent.Subscribe(this, [this](UIScreen& closed) {
                // The handler removes itself, so that a later closing of the same screen does not
                // open the hub again.
                closed.OnCloseEvent.Unsubscribe(this);
                OpenChallengesHub(_challengesTab);
            });
        co_return Shown{screen};
    }
    // A new challenge is shown where it is played: the road closes, which ends the claims.
    if (dynamic_cast<const Rewards::IChallengeRewardData*>(reward)) {
        OpenChallengesHub(_challengesTab);
        co_return Shown{.goOn = false};
    }
    if (const auto* mode = dynamic_cast<const Rewards::ModeRewardData*>(reward))
        co_return Shown{_uiFrame->Open<Main::ModeUnlockedScreen>(mode->Mode)};
    if (const auto* ability = dynamic_cast<const Rewards::AbilityRewardData*>(reward))
        co_return Shown{_uiFrame->Open<Combat::AbilityUnlockedScreen>(ability->Ability)};
    // Takes the exact type alone, and gives the popup its own copy, which does not depend on how
    // long the claim lives.
    if (const auto* gear = dynamic_cast<const Rewards::GearRewardData*>(reward);
        gear && typeid(*reward) == typeid(Rewards::GearRewardData))
        co_return Shown{_uiFrame->Open<Combat::GearUnlockedScreen>(std::make_shared<Rewards::GearRewardData>(*gear))};
    if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(reward))
        co_return Shown{_uiFrame->Open<CurrencyUnlockedScreen>(std::make_shared<CurrencyRewardData>(*currency))};
    if (const auto* chest = dynamic_cast<const Rewards::ChestRewardData*>(reward)) {
        _analyticService->TrackChestOpen(chest->ChestData->Id, claim.granted, ChestPlacement);
        co_await WaitForChestSequence(chest->ChestData, claim.granted);
        co_return Shown{};
    }
    // The screen shows the first granted item, so an empty list must not get here; such a claim
    // goes on without a popup.
    if (dynamic_cast<const Rewards::CosmeticRewardData*>(reward) && !claim.granted.empty()) {
        const Ref<LuckySpinSystem::LuckySpinRewardScreen> screen =
            co_await _uiFrame->OpenAsync<LuckySpinSystem::LuckySpinRewardScreen>(
                {.RewardInfo = claim.granted.front(), .Placement = RewardPathClaims::Placement});
        co_return Shown{screen};
    }
    co_return Shown{};
}

Task<> RewardPathScreen::WaitForChestSequence(const Rewards::ChestData* chest, RewardInfos granted) {
    // Shared between the callback and the wait: if the sequence ends after this coroutine is gone,
    // the callback still writes to a live flag.
    auto isDone = std::make_shared<bool>(false);
    _rewardSequenceManager->Open(chest, granted, true, ChestPlacement, {this, [isDone] { *isDone = true; }});
    co_await Wait::Until([isDone] { return *isDone; });
}

void RewardPathScreen::PlayGoldBurst(int index) {
    // A cell scrolled out of sight has nothing to burst from; the gold is paid all the same.
    const Ref<Node> cell = list->FindCell(ToCellIndex(index));
    if (!cell)
        return;
    goldBurst->GetNode().SetPosition(cell->GetPosition());
    goldBurst->GetNode().SetActive(true);
    goldBurst->Play();
}

Routine RewardPathScreen::FlyCurrency(CurrencyRewardData reward, int roadIndex) {
    for (const Ref<CurrencyBar>& bar : _bars)
        bar->Initialize(_currencySave);
    const Ref<CurrencyBar> bar = FindCurrencyBar(_bars, reward.Currency);
    if (!bar)
        throw std::out_of_range{"Unexpected currency type (rewardData)"};
    // The flight before may have left its delayed fade-out waiting, which would dim the panel in
    // the middle of this one.
    Tweens::Kill(currencyPanel);
    Tweens::Fade(currencyPanel, 1, 0.25f);

    // From here on the payment is owed, and LandCurrency settles it whether the first icon lands
    // or the screen closes.
    _isCurrencyPending = true;
    _flow = _uiFlowPool->Get();
    _flow->GetNode().SetParent(flightLayer, Keep::WorldPose);
    _flow->GetRectTransform().SetAnchoredPosition({0, 0});
    // From the entry's card, while it is in sight.
    if (const Ref<Node> cell = list->FindCell(ToCellIndex(roadIndex)))
        _flow->GetNode().SetPosition(cell->GetPosition());
    _flow->OnFirstParticleFinish.Subscribe(this, &RewardPathScreen::LandCurrency);
    // This amount shapes the flight alone; the payment itself is made by GrantPendingCurrency.
    _flow->PlayFlow(bar->GetFlowTarget(),
                    CurrencyFlowService::GetFlowAmount(reward.Amount.GetValue(Random::Effects()), *reward.Currency),
                    CurrencyFlowService::GetFlowParameters(*reward.Currency));
    // The wait holds its own reference, because OnClosed sets `_flow` to null.
    const Ref<UIFlowHandler> flow = _flow;
    co_await Wait::While([flow] { return flow->IsPlaying(); });

    _flow->Reset();
    _uiFlowPool->Return(_flow);
    _flow = nullptr;
    Tweens::Fade(currencyPanel, 0, 0.25f).SetDelay(1);
}

void RewardPathScreen::LandCurrency() {
    // Both the first landing and OnClosed call this. The flag is cleared as it is read, so the
    // second call pays nothing.
    if (std::exchange(_isCurrencyPending, false))
        _claims->GrantPendingCurrency();
}

Routine RewardPathScreen::JumpToLastReached(float seconds) {
    const std::optional<float> position =
        FindRoadPosition(static_cast<float>(_rewardPathSave->GetLastProcessedTrophies()));
    // Puts the marker's point in the middle of the view: a point at 1000 in a view of 600 gives
    // 700, or 500 if the list scrolls no further. Without a point the list goes to its top, where
    // the highest entries are.
    const float target = position ? *position - list->GetViewportLength() * 0.5f : 0;
    co_await list->ScrollTo(std::clamp(target, 0.0f, list->GetRange()), seconds);
    co_await Wait::NextFrame();
    UpdateTrophyMarker(static_cast<float>(_rewardPathSave->GetLastProcessedTrophies()));
}

std::optional<float> RewardPathScreen::FindRoadPosition(float trophies) {
    const int count = GetCellCount();
    if (count == 0)
        return std::nullopt;
    const auto pointOf = [this](int roadIndex) { return list->GetCellPosition(ToCellIndex(roadIndex), 0.5f); };
    const auto threshold = [this](int roadIndex) {
        return static_cast<float>(_rewardPathUtil->GetRewardPathEntryAtIndex(roadIndex).TrophyThreshold);
    };

    const float first = threshold(0);
    if (trophies < first) {
        // With no trophies the marker stands the full distance below the first entry: 78 for a
        // Currency cell 260 high. Halfway to the first threshold it is 39. A first threshold of 0
        // or less would make the division meaningless, hence the test.
        const float below = 1 - (first > 0 ? std::max(trophies, 0.0f) / first : 0);
        return pointOf(0) + below * RoadStartBelowFirstCell * _cellHeights.At(RewardPathTemplate::Currency);
    }
    for (int i = 0; i + 1 < count; ++i) {
        // A count equal to `next` belongs to the following stretch, where its share is 0. Between
        // 100 and 200, 150 trophies give a share of 0.5.
        const float next = threshold(i + 1);
        if (trophies < next) {
            const float share = (trophies - threshold(i)) / std::max(next - threshold(i), 1.0f);
            return KeepClearOfLabels(pointOf(i), pointOf(i + 1), Math::Lerp(pointOf(i), pointOf(i + 1), share));
        }
    }
    // Reached at or beyond the last threshold, and so for a road of one entry as soon as that
    // entry is reached.
    return std::nullopt;
}

/// Between two steps, the marker keeps off both of their labels; where they stand too close for that, it sits halfway.
float RewardPathScreen::KeepClearOfLabels(float below, float above, float position) const {
    // Positions grow downwards, so the lower step has the larger number, hence min and max. With a
    // clearance of 40, steps at 300 and 100 hold the marker between 140 and 260; steps at 160 and
    // 100 leave no room, and it sits at 130.
    const float low = std::min(below, above) + markerClearance;
    const float high = std::max(below, above) - markerClearance;
    return low <= high ? std::clamp(position, low, high) : (below + above) / 2;
}

void RewardPathScreen::UpdateTrophyMarker(float trophies) {
    trophyCountText->SetText(
        fmt::format("{}{}", _currencyDatabase->Trophy()->GetTextSprite(), RoundHalfToEven(trophies)));
    // With the point at 900, the list scrolled to 600 and a view of 400, the fill is 1 - 300 / 400
    // = 0.25. No point means the end of the road and a full bar.
    const std::optional<float> position = FindRoadPosition(trophies);
    // From the bottom of the view to its top.
    const float fill = position ? 1 - (*position - list->GetPosition()) / std::max(list->GetViewportLength(), 1.0f) : 1;
    progressBar->SetValueWithoutNotify(Math::Clamp01(fill));
    markerBar->SetValueWithoutNotify(Math::Clamp01(fill));
    // The bars are clamped, but the marker is hidden once its point leaves the view; otherwise it
    // would stick to the edge.
    trophyMarker->SetActive(position && fill >= 0 && fill <= 1);
}

void RewardPathScreen::ShowExitButtons() {
    // Exactly one of the two buttons shows, depending on who opened the screen.
    closeButton->GetNode().SetActive(!Parameters.AutoOpened);
    okButton->GetNode().SetActive(Parameters.AutoOpened);
}

} // namespace Progression
