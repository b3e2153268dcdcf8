/*
 * Runs the challenges list: an opening clears what the service offers, rebuilds four sections out
 * of pooled entries, lays them out, then scrolls either to a picked entry or to the challenge just
 * played, whose result it hands over. The permanent section must be built before the completed
 * one, as it collects what that one shows. A waiting result hangs on one flag, which the
 * post-match flow and OnScreenClosed compete to claim. The same event cuts short the flights of
 * currency icons, so a close, a refresh or a teardown while open leaves neither waiting.
 */
#include "challenges/screens/ChallengesHubScreen.h"

#include "app/economy/CurrencyBar.h"
#include "app/economy/flow/CurrencyFlowService.h"
#include "app/economy/flow/UIFlowPool.h"
#include "app/shell/state/GameResult.h"
#include "app/shell/state/ProjectInfo.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "challenges/ChallengesService.h"
#include "challenges/DailyChallengeService.h"
#include "challenges/TimedChallengeService.h"
#include "challenges/screens/entries/ChallengesEntryController.h"
#include "core/currency/CurrencySave.h"
#include "engine/platform/window/Display.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "rewards/kinds/CosmeticRewards.h"
#include "rewards/kinds/ItemRewards.h"
#include "rewards/reveal/screens/RewardSequenceManager.h"

namespace Challenges::UI {

void ChallengesHubScreen::OnCreated() {
    // Made with the menu, so that the challenges service, the entries and the popup find it from the start.
    _bindings.Bind(Ref{this});
    _bindings.Bind<IChallengesHub>(Ref{this});
}

void ChallengesHubScreen::SetUpOnce() {
    // The exchange returns the old flag and sets it in one go: false on the first opening, which
    // goes on, and true on later ones, which leave here before they could subscribe a second time.
    if (std::exchange(_isReady, true))
        return;
    // The menu's controller announces the menu once its screens are all there; a second announcement from here
    // would come too early for those who act on it.
    _projectInfo->ContextChanged.Subscribe(this, &ChallengesHubScreen::OnContextChanged);
    OnContextChanged();
    // Keyed by currency for the lookup in DoRewardDoober; if a currency is listed twice, the later
    // line wins.
    for (const DooberParams& params : DooberParamsList)
        _dooberList[params.CurrencyData] = params;
    MakePools();
}

void ChallengesHubScreen::OnContextChanged() {
    // Outside the main context the services taken earlier stay as they are. Inside it, a service
    // that is not bound leaves its reference null, and the section builders hide their section for
    // that.
    if (_projectInfo->ContextType != App::ContextType::Main)
        return;
    _dailyChallengeService = _boundDailyService;
    _timedChallengeService = _boundTimedService;
}

void ChallengesHubScreen::MakePools() {
    for (Section* section : {&dailySection, &timedSection, &permanentSection, &completedSection}) {
        // A pool is made once and kept, since its entries are used again by later openings and
        // refreshes.
        if (section->EntryPool)
            continue;
        // The functions create, destroy, hide and show an entry. They capture the address of a
        // section that is a member of the hub, not the loop variable's own storage, so it stays
        // valid after the loop.
        section->EntryPool = std::make_unique<Kto::Toolbox::GenericPool<Ref<ChallengesEntryController>>>(
            [section] { return section->EntryTemplate.Instantiate(section->ContentRoot); },
            [](const Ref<ChallengesEntryController>& entry) { entry->GetNode().Destroy(); },
            [](const Ref<ChallengesEntryController>& entry) { entry->GetNode().SetActive(false); },
            [](const Ref<ChallengesEntryController>& entry) { entry->GetNode().SetActive(true); });
    }
}

void ChallengesHubScreen::OnOpened() {
    SetUpOnce();
    // A calendar event that came after the menu's start binds its service late; each opening looks again.
    OnContextChanged();
    // The sections add to this list as they are built, so it has to be emptied before
    // BuildSections, or challenges from the last opening would remain on offer.
    _challengesService->ClearAvailableChallenges();
    // UpdateScrollToChallenge treats null as "nothing picked yet", so the choice must be reset
    // before the sections are built.
    _scrollToChallenge = nullptr;
    _challengesSave->SetTourIndex(_rewardPathUnlockInfo->GetLastTourIndexUnlocked());
    _challengesSave->RegenerateSeed();
    BuildSections();
    // Checked only after the build, when the entries exist. A requested challenge without an entry
    // leaves the automatic pick in force, and the request is dropped either way, so that it does
    // not outlast this opening.
    if (FindEntry(_focusedChallenge))
        _scrollToChallenge = _focusedChallenge;
    _focusedChallenge = nullptr;
    RebuildLayout();
    OnScreenOpened.Raise();
    // Comes last, because it scrolls to entries by their position and so needs them built and laid
    // out.
    HandleRewardCollection().Forget();
}

void ChallengesHubScreen::BuildSections() {
    BuildDailySection();
    BuildTimedSection();
    BuildPermanentSection();
    BuildCompletedSection();
}

void ChallengesHubScreen::RebuildLayout() const {
    scrollRect->GetNode().GetComponent<RectTransform>()->RebuildNow();
}

ChallengesEntryController& ChallengesHubScreen::TakeEntry(Section& section, const ChallengeData& challenge,
                                                          const std::string& saveId) {
    const Ref<ChallengesEntryController> entry = section.EntryPool->Get();
    // Whatever the pool hands out, the section shows its entries in the order they are listed.
    entry->GetNode().SetAsLastSibling();
    // Indexed by the address of the challenge data, so callers must look up with the same object;
    // a second entry for one challenge replaces the first in this map.
    _entries[&challenge] = entry;
    entry->Setup(challenge, saveId);
    return *entry;
}

void ChallengesHubScreen::BuildDailySection() {
    // No service and a service without a challenge for today come to the same: null, and a hidden
    // section.
    const ChallengeData* daily = _dailyChallengeService ? _dailyChallengeService->CurrentDailyChallenge : nullptr;
    dailySection.SceneObject->SetActive(daily != nullptr);
    if (!daily)
        return;
    // The state is saved under the event's id, not the challenge's Uid, so the same challenge in
    // another event has a state of its own.
    const std::string saveId = _dailyChallengeService->EventData.id;
    _challengesWithSaveID[saveId] = daily;
    TakeEntry(dailySection, *daily, saveId);
    UpdateScrollToChallenge(saveId, *daily);
    _challengesService->AddAvailableChallenges(daily);
}

void ChallengesHubScreen::BuildTimedSection() {
    timedSection.SceneObject->SetActive(_timedChallengeService != nullptr);
    if (!_timedChallengeService)
        return;
    // The section is on as soon as the service is bound; the checks in this loop only decide which
    // entries it holds.
    for (const auto& [challengeId, eventInfo] : _timedChallengeService->EventInfos) {
        if (!_timedChallengeService->IsTimedChallengeAvailable(challengeId))
            continue;
        const ChallengeData* challenge = _timedChallengeService->GetChallengeData(challengeId);
        if (!challenge)
            continue;
        const std::string saveId = eventInfo->EventId();
        _challengesWithSaveID[saveId] = challenge;
        TakeEntry(timedSection, *challenge, saveId);
        UpdateScrollToChallenge(saveId, *challenge);
        // Early and expired runs are listed, not offered.
        if (eventInfo->ActivationType == Content::LiveOps::ActivationType::Ongoing)
            _challengesService->AddAvailableChallenges(challenge);
    }
}

void ChallengesHubScreen::BuildPermanentSection() {
    bool listed = false;
    for (const ChallengeData* challenge : _permanentChallengesDatabase->Challenges()) {
        if (_challengesService->GetShownState(challenge->Uid) == ChallengeCompletedState::Completed) {
            // The completed list is kept from one build to the next, so a challenge already in it
            // must not be added again, or it would get two entries.
            if (std::ranges::find(_completedChallenges, challenge) == _completedChallenges.end())
                _completedChallenges.push_back(challenge);
            continue;
        }
        // With a chain A, B, C where A is completed and B is not, A goes to the completed section,
        // B is listed here and C is left out until B is completed.
        if (!IsAvailable(*challenge))
            continue;
        _challengesWithSaveID[challenge->Uid] = challenge;
        TakeEntry(permanentSection, *challenge, challenge->Uid);
        _challengesService->AddAvailableChallenges(challenge);
        UpdateScrollToChallenge(challenge->Uid, *challenge);
        listed = true;
    }
    // Known only after the loop: the section is hidden when each permanent challenge is either
    // completed or still locked behind another.
    permanentSection.SceneObject->SetActive(listed);
}

void ChallengesHubScreen::BuildCompletedSection() {
    completedSection.SceneObject->SetActive(!_completedChallenges.empty());
    // Setup runs inside TakeEntry and CompletedState after it, so the completed look is laid over
    // whatever Setup has shown.
    for (const ChallengeData* challenge : _completedChallenges)
        TakeEntry(completedSection, *challenge, challenge->Uid).CompletedState();
}

void ChallengesHubScreen::UpdateScrollToChallenge(const std::string& saveId, const ChallengeData& challenge) {
    const ChallengeCompletedState state = _challengesService->GetShownState(saveId);
    // The first expired or new challenge is picked, and a new one later in the list displaces an
    // expired one but not another new one. For the states NotCompleted, Expired, New, New, the
    // pick goes from none to the second and ends on the third.
    if (!_scrollToChallenge) {
        if (state == ChallengeCompletedState::Expired || state == ChallengeCompletedState::New) {
            _scrollToChallenge = &challenge;
            _scrollToChallengeState = state;
        }
        return;
    }
    if (state == ChallengeCompletedState::New && _scrollToChallengeState != ChallengeCompletedState::New) {
        _scrollToChallenge = &challenge;
        _scrollToChallengeState = ChallengeCompletedState::New;
    }
}

bool ChallengesHubScreen::IsAvailable(const ChallengeData& challenge) const {
    // A challenge without a predecessor is open from the start. The predecessor's shown state
    // counts, not the saved one, so a successor does not appear before the win that unlocks it has
    // been played.
    return !challenge.UnlockAfterChallenge ||
           _challengesService->GetShownState(challenge.UnlockAfterChallenge->Uid) == ChallengeCompletedState::Completed;
}

void ChallengesHubScreen::ReturnEntries() {
    for (Section* section : {&dailySection, &timedSection, &permanentSection, &completedSection})
        if (section->EntryPool)
            section->EntryPool->RetreiveAllUnpooled(true);
}

void ChallengesHubScreen::OnClosed() {
    // Entries and bars are settled before the event is raised, so its subscribers find the list
    // already returned.
    ReturnEntries();
    ReleaseBars();
    OnScreenClosed.Raise();
}

void ChallengesHubScreen::OnDestroy() {
    // A hub torn down while open (the menu unloading under it) hands over what still waits on it, so that no win or
    // reward in flight goes ungranted.
    if (IsOpened()) {
        ReleaseBars();
        OnScreenClosed.Raise();
    }
    _bindings.UnbindAll();
}

void ChallengesHubScreen::Refresh() {
    OnPlayInteractChange.Raise(true);
    _challengesService->ClearAvailableChallenges();
    // The screen stays open, but its close handling runs in full: entries go back to their pools,
    // held bars are let go, and a result still waiting is handed over through OnScreenClosed. Only
    // then can the sections take entries again without doubling them.
    OnClosed();
    BuildSections();
    RebuildLayout();
}

void ChallengesHubScreen::ProcessResult() {
    // Whoever comes first takes the flag and goes on; a later caller finds it false and does
    // nothing. That is what makes the handover happen once.
    if (!std::exchange(_isResultPending, false))
        return;
    OnScreenClosed.Unsubscribe(this);
    ProcessPendingResult().Forget();
}

Task<> ChallengesHubScreen::ProcessPendingResult() {
    // The work may outlast the screen. These references are local to the coroutine, and the hub is
    // tested again after the wait before its event is raised.
    const Ref<ChallengesHubScreen> self{this};
    const Ref<ChallengesService> service = _challengesService.Get();
    const bool isWin = service->GetResultToShow() == GameResult::Win;
    co_await (isWin ? service->ProcessWin() : service->ProcessLoss());
    // A lost path match refreshes nothing, and would leave Play off that the flow turned off.
    if (self && self->IsOpened())
        self->OnPlayInteractChange.Raise(true);
}

Task<> ChallengesHubScreen::HandleRewardCollection() {
    const bool hasResult = _challengesService->OnChallengesScreenOpened();
    const std::optional<GameResult> result = _challengesService->GetResultToShow();
    if (!hasResult || !result || !_challengesService->CurrentChallenge) {
        // Without a result to show, this is an ordinary opening, and the scroll goes to the entry
        // picked while building; a null pick ends at once.
        co_await AutoScrollToChallenge(_scrollToChallenge);
        co_return;
    }
    // Set before the subscription and before the first wait, so that a close during the scroll
    // already finds something to claim.
    _isResultPending = true;
    OnPlayInteractChange.Raise(false);
    // A close, a refresh or the hub's end hands the result over at once; the flow below then finds it gone.
    OnScreenClosed.Subscribe(this, &ChallengesHubScreen::ProcessResult);
    co_await AutoScrollToChallenge(_challengesService->CurrentChallenge);
    // The scroll also ends when the hub closes, and by then the close has claimed the result, so
    // nothing is left to do here.
    if (!_isResultPending)
        co_return;
    // Only a win waits, so that the player sees the entry before its bar fills.
    if (*result == GameResult::Win)
        co_await Wait::Until([this, until = Time::GetTime() + rewardClaimDelay] {
            return !_isResultPending || Time::GetTime() >= until;
        });
    ProcessResult();
}

void ChallengesHubScreen::FocusChallenge(const ChallengeData* challenge) {
    if (IsOpened())
        return AutoScrollToChallenge(challenge).Forget();
    _focusedChallenge = challenge;
}

Task<> ChallengesHubScreen::AutoScrollToChallenge(const ChallengeData* challenge) {
    ChallengesEntryController* entry = FindEntry(challenge);
    if (!entry)
        co_return;
    RebuildLayout();
    // Worked through for a height of 1600: half is 800 and an eighth 200, so an entry at 300 has
    // to move by 1000 - 300 = 700 pixels. At a scale of 2 that is 350 list units, and a list
    // standing at 100 scrolls to 450, or to the end of its range if that comes sooner.
    const int height = System<Display>().GetSize().y;
    // Whole pixels, as the screen counts them.
    const int half = height / 2;
    const int eighth = height / 8;
    const float y = entry->GetNode().GetPosition().y;
    // An entry already past the middle of the screen is left where it is.
    if (y > static_cast<float>(half))
        co_return;
    // From where the list stands now, so that a list scrolled down before still brings the entry to five eighths of
    // the screen's height.
    RectTransform& content = scrollRect->GetContent();
    // The lower bound keeps a list scaled to zero from causing a division by zero.
    const float pixelsPerUnit = std::max(content.GetNode().GetWorldScale().y, 0.0001f);
    const float current = scrollRect->GetPosition();
    const float wanted = static_cast<float>(eighth + half) - y;
    const float target = std::clamp(current + wanted / pixelsPerUnit, 0.0f, scrollRect->GetRange());
    // Less than half a unit would not be seen, so no scroll is started for it.
    if (std::abs(target - current) < 0.5f)
        co_return;
    const Task<> scroll = scrollRect->ScrollTo(target, AutoScrollTime);
    // A hidden list does not move, so a close ends the wait.
    co_await Wait::Until([this, scroll] { return scroll.IsDone() || !IsOpened(); });
}

Task<> ChallengesHubScreen::RefreshCurrentChallenge() {
    // CurrentChallenge may be null or have no entry; FindEntry returns null for both, and only the
    // animation is skipped.
    if (ChallengesEntryController* entry = IsOpened() ? FindEntry(_challengesService->CurrentChallenge) : nullptr)
        co_await entry->Refresh();
    // Tested again, as the hub may have closed while the entry was animating.
    if (IsOpened())
        OnPlayInteractChange.Raise(true);
}

Task<> ChallengesHubScreen::PlayChallengeTransition(const ChallengeData* challenge, TransitionStates state) {
    if (ChallengesEntryController* entry = IsOpened() ? FindEntry(challenge) : nullptr)
        co_await entry->PlayTransitionAnimation(state, true);
}

Task<> ChallengesHubScreen::ShowChestRewards(const Rewards::ChestData* chest, RewardInfos rewards) {
    if (!IsOpened())
        co_return;
    // Shared with the callback, so the flag outlives whichever of the two, coroutine or callback,
    // goes first.
    auto isDone = std::make_shared<bool>(false);
    _rewardSequenceManager->Open(chest, rewards, true, ChallengesService::ChallengesRewardClaim,
                                 {Owner::Process(), [isDone] { *isDone = true; }});
    co_await Wait::Until([isDone] { return *isDone; });
}

void ChallengesHubScreen::HoldBackBar(const RewardDataPtr& reward) {
    const auto* currency = dynamic_cast<const CurrencyRewardData*>(reward.get());
    const Ref<CurrencyBar> bar = currency && _flows ? _flows->FindBar(currency->Currency->Uid) : nullptr;
    if (!bar || !IsOpened())
        return;
    // The balance already includes the reward: with 150 saved and 50 just granted, the bar is held
    // at 100 until the icons land.
    bar->HoldAt(_currencySave->GetValue(currency->Currency->Uid) - static_cast<float>(currency->Amount.Min));
    _heldBars.push_back(currency->Currency);
}

void ChallengesHubScreen::ReleaseBar(const CurrencyData* currency) {
    // Erases every hold on this currency and announces the change only if there was one. A second
    // release is therefore harmless, which DoRewardDoober relies on.
    if (std::erase(_heldBars, currency) > 0)
        _currencySave->CurrencyChangedCallback(currency->Uid);
}

void ChallengesHubScreen::ReleaseBars() {
    // Walks a copy, because ReleaseBar erases from the list itself.
    for (const CurrencyData* currency : std::vector{_heldBars})
        ReleaseBar(currency);
}

Task<> ChallengesHubScreen::DoRewardDoober(RewardDataPtr reward, const ChallengeData* challenge, bool fromCenter) {
    const auto* currency = dynamic_cast<const CurrencyRewardData*>(reward.get());
    const Ref<CurrencyBar> bar = currency && _flows ? _flows->FindBar(currency->Currency->Uid) : nullptr;
    ChallengesEntryController* entry = FindEntry(challenge);
    // If no flight is possible, a bar held for this currency must still be let go, or it would
    // keep showing the old balance.
    if (!currency || !bar || !entry || !IsOpened()) {
        if (currency)
            ReleaseBar(currency->Currency);
        co_return;
    }
    const Ref<App::UIFlowHandler> flow = _uiFlowPool->Get();
    flow->GetNode().SetParent(&GetNode(), Keep::WorldPose);
    const Node& from = fromCenter ? entry->GetNode() : entry->GetCurrentRewardTransform().GetNode();
    flow->GetNode().SetPosition(from.GetPosition());

    // The bar counts up as the first icon lands; a hub that goes first lets it go then.
    const CurrencyData* flown = currency->Currency;
    // Shared with the handler for OnScreenClosed, so that a close, or a refresh, ends the wait
    // below even while icons are still flying.
    auto landed = std::make_shared<bool>(false);
    OnScreenClosed.Subscribe(flow, [landed] { *landed = true; });
    flow->OnFirstParticleFinish.Subscribe(flow, [this, flown] { ReleaseBar(flown); });
    const auto params = _dooberList.find(currency->Currency);
    // The service hands over a drawn amount; the flight shows that one.
    flow->PlayFlow(bar->GetFlowTarget(), CurrencyFlowService::GetFlowAmount(currency->Amount.Min, *currency->Currency),
                   params != _dooberList.end() ? params->second.Params
                                               : CurrencyFlowService::GetFlowParameters(*currency->Currency));
    co_await Wait::Until([flow, landed] { return !flow || !flow->IsPlaying() || *landed; });
    // The flow can be gone after the wait. If it is there, it is unsubscribed and reset before it
    // returns to the pool, so that its next user does not inherit this flight.
    if (flow) {
        OnScreenClosed.Unsubscribe(flow);
        flow->Reset();
        _uiFlowPool->Return(flow);
    }
    // Covers a flight that ended before its first icon landed; after a normal landing it finds
    // nothing held.
    ReleaseBar(flown);
}

const ChallengesHubScreen::ChallengeRewardView&
ChallengesHubScreen::GetRewardViewTemplate(const IRewardData* reward) const {
    using namespace Rewards;
    if (dynamic_cast<const CurrencyRewardData*>(reward))
        return CurrencyRewardView;
    if (dynamic_cast<const ChestRewardData*>(reward))
        return ChestRewardView;
    if (dynamic_cast<const CostumeFragmentRewardData*>(reward))
        return CostumeFragmentRewardView;
    if (dynamic_cast<const CostumeRewardData*>(reward))
        return CostumeRewardView;
    // Unlike the casts around it, this asks for the exact type: a class derived from
    // GearRewardData does not count as gear here and falls through to the checks below.
    if (reward && typeid(*reward) == typeid(GearRewardData))
        return GearRewardView;
    if (dynamic_cast<const SmashFXRewardData*>(reward) || dynamic_cast<const TrailRewardData*>(reward))
        return TrailAndSmashView;
    // Reached by an unknown kind and also by a null reward, since a dynamic_cast of null gives
    // null and the gear check tests for it.
    throw std::out_of_range("rewardData");
}

ChallengesEntryController* ChallengesHubScreen::FindEntry(const ChallengeData* challenge) const {
    // Null is a valid question: entries are stored by the address of a real challenge, so an unset
    // challenge is simply not found.
    const auto found = _entries.find(challenge);
    return found == _entries.end() || !found->second ? nullptr : found->second.Get();
}

const ChallengeData* ChallengesHubScreen::GetChallengeData(const std::string& saveId) const {
    const auto found = _challengesWithSaveID.find(saveId);
    return found == _challengesWithSaveID.end() ? nullptr : found->second;
}

} // namespace Challenges::UI
