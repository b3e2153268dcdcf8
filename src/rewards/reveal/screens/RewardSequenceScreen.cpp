/*
 * Plays a chest's opening, pops its rewards in one by one and then shows the buttons. Opening
 * starts two routines side by side: one waits for the burst and reveals the entries, the other
 * waits for a tap and skips to the end. Whichever finishes first stops the other, and both end in
 * the same button step. The group that setup leaves active tells the later steps which entries are
 * in use, so setup has to run before them.
 */
#include "rewards/reveal/screens/RewardSequenceScreen.h"

#include "app/economy/CurrencyBar.h"
#include "app/economy/flow/CurrencyFlowService.h"
#include "engine/input/Input.h"
#include "rewards/chests/ChestData.h"
#include "rewards/reveal/screens/RewardSequenceEntry.h"

namespace Rewards {

void RewardSequenceScreen::RewardGroup::Setup(const RewardInfos& rewards) const {
    // The match is exact: a group of 3 serves 3 rewards and hides for 2 or 4. Entries and rewards
    // can therefore be paired by index, also when the currencies fly.
    const bool fits = entries.size() == rewards.size();
    root->SetActive(fits);
    if (!fits)
        return;
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i]->Setup(rewards[i].get());
}

void RewardSequenceScreen::OnCreated() {
    continueButton->OnClick.Subscribe(this, &RewardSequenceScreen::CloseSequence);
    cancelButton->OnClick.Subscribe(this, &RewardSequenceScreen::CloseSequence);
    freeWithAdButton->OnClick.Subscribe(this, [this] { OnFreeWithAd.Raise(); });
    sequenceAnimator->Listen("Burst", this, [this] { _hasBurst = true; });
    System<Input>().OnFingerDown.Subscribe(this, [this] { _hasTapped = true; });
}

void RewardSequenceScreen::OnOpened() {
    const ChestVisualData& visual = *Parameters.ChestVisualData;
    _lidOpen->SetSprite(visual.LidOpen);
    lidClosed->SetSprite(visual.LidClosed);
    lidShadow->SetSprite(visual.LidShadow);
    shine->SetSprite(visual.Shine);
    bottom->SetSprite(visual.Bottom);
    continueButtonRoot->SetActive(false);

    _rewardCount = static_cast<int>(Parameters.Rewards.size());
    // With no group of a matching size nothing pops in, yet the sequence still runs on to its
    // buttons.
    if (Parameters.Rewards.size() > rewardGroups.size())
        Log::Error("Unsupported reward amount");
    for (const RewardGroup& group : rewardGroups)
        group.Setup(Parameters.Rewards);

    // Cleared before the animation starts: a burst remembered from the last opening would let the
    // rewards pop in at once.
    _hasBurst = false;
    sequenceAnimator->Play("Open");
    _reveal = StartRoutine(RevealRewards());
    _skipWatcher = StartRoutine(WatchForSkip());
}

void RewardSequenceScreen::OnClosed() {
    StopTimers();
}

void RewardSequenceScreen::OnDestroy() {
    System<Input>().OnFingerDown.Unsubscribe(this);
}

Routine RewardSequenceScreen::RevealRewards() {
    co_await Wait::Until([this] { return _hasBurst; });
    if (const RewardGroup* group = FindShownGroup()) {
        for (std::size_t i = 0; i < group->entries.size(); ++i) {
            PopIn(*group->entries[i]);
            // The last entry is waited for too: 3 entries at an interval of 0.5 bring the buttons
            // 1.5 seconds after the burst.
            co_await Wait::Seconds(rewardInterval);
        }
    }
    ShowButton(_rewardCount);
}

Routine RewardSequenceScreen::WatchForSkip() {
    co_await Wait::Seconds(delayBeforeSkipEnabled);
    // Forgets taps made during the delay or before the screen opened, so that only a fresh one
    // skips.
    _hasTapped = false;
    co_await Wait::Until([this] { return _hasTapped; });
    Skip();
}

Routine RewardSequenceScreen::ShowCancelLater() {
    co_await Wait::Seconds(cancelDelay);
    cancelButton->GetNode().SetActive(Parameters.FreeWithAdEnabled);
}

void RewardSequenceScreen::ShowButton(int rewardCount) {
    // The active button root marks the buttons as shown, so a repeated call leaves the choice and
    // the cancel timer alone.
    if (rewardCount == _rewardCount && !continueButtonRoot->IsActive()) {
        const bool offer = Parameters.FreeWithAdEnabled;
        continueButton->GetNode().SetActive(!offer);
        freeWithAdButton->GetNode().SetActive(offer);
        cancelButton->GetNode().SetActive(false);
        _cancelTimer.Stop();
        _cancelTimer = StartRoutine(ShowCancelLater());
        continueButtonRoot->SetActive(true);
    }
    _skipWatcher.Stop();
}

void RewardSequenceScreen::Skip() {
    // Comes first, or the reveal would go on popping in entries that are already at full size.
    StopTimers();
    sequenceAnimator->SetNormalizedTime(1);
    if (const RewardGroup* group = FindShownGroup()) {
        for (const Ref<RewardSequenceEntry>& entry : group->entries)
            entry->ShowInFull();
    }
    ShowButton(_rewardCount);
    // The button step has just started the delayed cancel; after a skip it appears at once
    // instead, if there is an offer.
    _cancelTimer.Stop();
    const bool offer = Parameters.FreeWithAdEnabled;
    cancelButton->GetNode().SetActive(offer);
    freeWithAdButton->GetNode().SetActive(offer);
    continueButton->GetNode().SetActive(!offer);
}

void RewardSequenceScreen::StopTimers() {
    for (const RoutineHandle* handle : {&_reveal, &_skipWatcher, &_cancelTimer})
        handle->Stop();
}

const RewardSequenceScreen::RewardGroup* RewardSequenceScreen::FindShownGroup() const {
    const auto shown =
        std::ranges::find_if(rewardGroups, [](const RewardGroup& group) { return group.root->IsActive(); });
    return shown == rewardGroups.end() ? nullptr : &*shown;
}

void RewardSequenceScreen::PopIn(RewardSequenceEntry& entry) const {
    entry.PopIn();
    if (rewardSound)
        rewardSound->Play();
}

void RewardSequenceScreen::CloseSequence() {
    // Goes first, while the entries that the icons start from are still on screen.
    FlyCurrencies();
    Close();
}

/// The currencies were paid when the chest was opened; their icons still fly to the bars on the way out, which count up
/// as they land. The icons fly above every screen, so they outlive this one.
void RewardSequenceScreen::FlyCurrencies() const {
    const RewardGroup* group = FindShownGroup();
    if (!group || !_currencyFlowService)
        return;
    for (std::size_t i = 0; i < group->entries.size(); ++i) {
        const auto* currency = dynamic_cast<const CurrencyRewardInfo*>(Parameters.Rewards[i].get());
        // Gear is no currency, and a currency without a bar has nowhere to land; both are passed
        // over.
        if (!currency || !_currencyFlowService->FindBar(currency->Currency->Uid))
            continue;
        _currencyFlowService
            ->DoCurrencyFlow(
                {.element = &group->entries[i]->GetNode(),
                 .currency = currency->Currency,
                 .particleAmount = CurrencyFlowService::GetFlowAmount(currency->Amount, *currency->Currency)})
            .Forget();
    }
}

} // namespace Rewards
