/*
 * Shows a path of matches as a strip of pooled reward nodes, with the won count from the service
 * driving the bar, the collected marks and the strip's position. Setup builds the strip and puts
 * everything at the current count without animation; a later Refresh compares the bar's old value
 * with the new count and animates the difference. Nodes go back to the pool when the hub closes.
 * Positions are worked out from the strip's start, measured once at the first Setup that has a
 * node.
 */
#include "challenges/screens/entries/PermanentChallengeEntryController.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "challenges/ChallengesService.h"
#include "challenges/ChallengesUtility.h"
#include "challenges/screens/ChallengesHubScreen.h"
#include "engine/ui/UiTweens.h"
#include "framework/logging/VornLog.h"
#include "rewards/fallback/FallbackRewardService.h"

namespace Challenges::UI {
namespace {

namespace VornLog = VornGames::Framework::Common::VornLog;
constexpr const char* LogTag = "Challenges";

// The two measured floats start at the largest float. Testing against half of it avoids an exact
// comparison, and no real layout value comes near it.
bool IsUnmeasured(float value) {
    return value >= std::numeric_limits<float>::max() * 0.5f;
}

} // namespace

void PermanentChallengeEntryController::OnReady() {
    ChallengesEntryController::OnReady();
    _ticketFormat = std::string(ticketCountText->GetText());
    _hub->OnScreenClosed.Subscribe(this, &PermanentChallengeEntryController::ReturnRewardNodes);
    playButton->OnClick.Subscribe(this, &PermanentChallengeEntryController::OnPlayClicked);
    // The four callbacks make a node under the strip's content, destroy it, hide it and show it,
    // so a returned node stays in the strip, inactive, until it is reused.
    _entryPool = std::make_unique<Kto::Toolbox::GenericPool<Ref<ChallengeRewardEntryController>>>(
        [this] { return rewardEntryController.Instantiate(&GetStripContent().GetNode()); },
        [](const Ref<ChallengeRewardEntryController>& node) { node->GetNode().Destroy(); },
        [](const Ref<ChallengeRewardEntryController>& node) { node->GetNode().SetActive(false); },
        [](const Ref<ChallengeRewardEntryController>& node) { node->GetNode().SetActive(true); });
}

void PermanentChallengeEntryController::OnDestroy() {
    if (_hub)
        _hub->OnScreenClosed.Unsubscribe(this);
}

// Doubles as the index of the next match: at 3, nodes 0 to 2 are won and node 3 is next.
int PermanentChallengeEntryController::GetCompletedMatchNumber() const {
    return _challengesService->GetShownMatch(ChallengeSaveId);
}

// Signed, because a shortened path can make the length less the won count negative.
int PermanentChallengeEntryController::GetPathLength() const {
    return static_cast<int>(Challenge->ChallengePath().size());
}

// The index counts from 0 and must lie within the path, as the lookup below is unchecked; the log
// prints it from 1.
RewardDataPtr PermanentChallengeEntryController::GetNodeReward(int index) const {
    if (const std::optional<RewardNode> collected = _challengesSave->GetCollectedReward(ChallengeSaveId, index)) {
        // What was granted, unless the game no longer knows it (an item gone, a save edited): then the path's own
        // reward stands in, rather than an entry that cannot be shown.
        if (RewardDataPtr granted = _challengesUtility->GetRewardDataFromConfig(*collected))
            return granted;
        VornLog::LogWarning(LogTag, "The reward collected for node {} of '{}' is unknown: {} '{}'", index + 1,
                            ChallengeSaveId, collected->type, collected->id);
    }
    const ChallengePathNode& node = Challenge->ChallengePath()[static_cast<std::size_t>(index)];
    return _fallbackRewardService->GetReward(_challengesUtility->GetRewardFromChallengeNode(node));
}

void PermanentChallengeEntryController::Setup(const ChallengeData& challenge, std::string saveId) {
    // The helpers below read Challenge and ChallengeSaveId, not the parameters, and saveId is
    // moved from here on.
    ChallengesEntryController::Setup(challenge, std::move(saveId));
    static const ChallengeVisualData plain;
    const ChallengeVisualData& visual = challenge.VisualData ? *challenge.VisualData : plain;
    bg->SetSprite(visual.Bg);
    bg->GetNode().SetActive(visual.Bg != nullptr);
    progressSlider->SetRange(0, static_cast<float>(GetPathLength()));
    ShowTitle(*challengeTitle, challenge);
    ticketCountText->SetText(fmt::format(fmt::runtime(_ticketFormat), challenge.TicketRequired));

    _rewardNodes.clear();
    SetupRewards();
    RectTransform& content = GetStripContent();
    // Measured once, on a node of the strip itself: each is the template as authored, so none has to be made (and
    // left behind) only to be measured.
    if (IsUnmeasured(_initialPosition) && !_rewardNodes.empty()) {
        _initialPosition = content.GetAnchoredPosition().x;
        _nodeWidth = _rewardNodes.front()->GetRect().GetSize().x;
    }
    // UpdateRewardContentPosition returns early for a short path or few wins, so without this
    // reset the strip would stay where an earlier Setup or slide left it.
    if (!IsUnmeasured(_initialPosition))
        content.SetAnchoredPosition({_initialPosition, content.GetAnchoredPosition().y});

    // Set before Refresh, which takes the bar's value as the old count: with both equal, it sees
    // no new win and plays no fill.
    progressSlider->SetValueWithoutNotify(static_cast<float>(GetCompletedMatchNumber()));
    timerBubble->SetActive(false);
    fillVfx->GetNode().SetActive(false);

    // The path's last node holds the main reward; an empty path gives null.
    const RewardDataPtr mainReward = GetPathLength() > 0 ? GetNodeReward(GetPathLength() - 1) : nullptr;
    SetupCompletedState();
    SetupMainReward(mainReward);

    UpdateRewardContentPosition(false).Forget();
    Refresh().Forget();
    // Also a path that the backend shortened below what was already won: nothing is left to play for.
    const bool allWon = GetPathLength() > 0 && GetCompletedMatchNumber() >= GetPathLength();
    if (allWon && GetSavedState() == ChallengeCompletedState::NotCompleted)
        _challengesService->CompleteChallenge(&challenge).Forget();
}

void PermanentChallengeEntryController::SetupRewards() {
    const Prefab<Rewards::RewardViewController>* nodeView = nullptr;
    for (int i = 0; i < GetPathLength(); ++i) {
        const Ref<ChallengeRewardEntryController> node = _entryPool->Get();
        _rewardNodes.push_back(node);
        RewardDataPtr reward = GetNodeReward(i);
        // The view is looked up before the reward is moved into the node's Setup; after the move
        // the pointer would be null.
        nodeView = &_hub->GetRewardViewTemplate(reward.get()).EntryRewardView;
        static const ChallengeVisualData plain;
        node->Setup(std::move(reward), Challenge->VisualData ? *Challenge->VisualData : plain, *nodeView, i);
    }
}

void PermanentChallengeEntryController::ReturnRewardNodes() {
    // Last handed out first, so that the next build gets them back in the same order.
    if (_entryPool)
        _entryPool->RetreiveAllUnpooled(true);
}

// Unlike the daily entry, a Locked challenge turns New, and is saved so, only once IsUnlocked
// agrees. The trophy condition is kept by type, so repeated calls update the same one.
void PermanentChallengeEntryController::SetupCompletedState() {
    auto& trophies = GetOrCreateCondition(trophyCondition);
    trophies.SetTrophyValue(_currencySave->GetValue(_currencyDatabase->Trophy()->Uid),
                            static_cast<float>(Challenge->TrophyThreshold()));
    ChallengeCompletedState state = GetSavedState();
    if (state == ChallengeCompletedState::Locked && IsUnlocked()) {
        state = ChallengeCompletedState::New;
        StoreState(state);
    }
    ToggleLockedState(state == ChallengeCompletedState::New || state == ChallengeCompletedState::NotCompleted);
    RefreshPlayButton();
}

// Needs at least one won match and a built strip: at 3 won it gives node 2, while at 0 the index
// wraps round and at() throws.
RectTransform& PermanentChallengeEntryController::GetCurrentRewardTransform() const {
    const int won = GetCompletedMatchNumber();
    return _rewardNodes.at(static_cast<std::size_t>(won - 1))->GetRect();
}

void PermanentChallengeEntryController::ActiveStateOnComplete() {
    if (hideOnComplete)
        GetNode().SetActive(GetSavedState() != ChallengeCompletedState::Completed);
}

Task<> PermanentChallengeEntryController::Refresh() {
    const int won = GetCompletedMatchNumber();
    const int length = GetPathLength();
    // The number shown is the match to play, held at the length: of 5, none won gives 1/5 and all
    // won 5/5. An empty path gives 0/0.
    matchCount->SetText(fmt::format("Matches {}/{}", std::clamp(won + 1, 0, length), length));
    // A path that this win completes is recorded so already, and stays in view for its completion; the hub's rebuild
    // after that moves it among the completed ones.
    if (GetSavedState() != ChallengeCompletedState::Completed)
        ActiveStateOnComplete();

    // The bar still holds the count from before the win. Going from 2 to 3, filling is true, nodes
    // 0 to 2 are marked collected, and node 2 alone gets the second flag.
    const int shown = static_cast<int>(progressSlider->GetValue());
    const bool filling = shown != won;
    fillVfx->GetNode().SetActive(filling);
    fillVfx->Play();
    const Tween fill = Tweens::FillTo(progressSlider, static_cast<float>(won), _hub->ProgressTweenDuration)
                           .SetEase(_hub->ProgressEaseType)
                           .OnComplete(this, [this] { fillVfx->Stop(); });
    for (const Ref<ChallengeRewardEntryController>& node : _rewardNodes)
        if (node->RewardNumber < won)
            node->SetRewardCollected(true, filling && node->RewardNumber == won - 1);
    // A hidden hub freezes the tween; waiting for it then would hold the grant that follows.
    co_await Wait::Until([this, fill] { return !fill.IsPlaying() || IsOutOfSight(); });

    // The wait above also ends when the entry or hub goes out of sight, so the hub is checked
    // again before the strip slides.
    if (_hub->IsOpened()) {
        RefreshModeAndDifficulty();
        co_await UpdateRewardContentPosition(true);
    }
}

Task<> PermanentChallengeEntryController::UpdateRewardContentPosition(bool tween) {
    const int won = GetCompletedMatchNumber();
    const int length = GetPathLength();
    if (won <= currentNodeOffset || length <= VisibleRewardCount)
        co_return;
    // With 10 nodes and an offset of 1, 3 won shifts by 2, which puts node 3 second from the left.
    // At 8 won fewer than four remain, so the shift is 6 and nodes 6 to 9 show.
    const int shift = length - won >= VisibleRewardCount ? won - currentNodeOffset : length - VisibleRewardCount;
    RectTransform& content = GetStripContent();
    // Sliding on makes x smaller, so max picks the shorter slide and stops at the content's end.
    // From 0, with content 1000 wide and a viewport of 400, the limit is -600; a target of -610
    // becomes -600.
    const float furthest = _initialPosition - (content.GetSize().x - scrollRect->GetViewportLength());
    const float target = std::max(_initialPosition - _nodeWidth * static_cast<float>(shift) - extraSpacing, furthest);
    const Vec2 from = content.GetAnchoredPosition();
    if (std::abs(target - from.x) < 0.01f)
        co_return;
    const Tween move = Tweens::MoveAnchored(&content, {target, from.y}, tween ? _hub->ProgressTweenDuration : 0);
    co_await Wait::Until([this, move] { return !move.IsPlaying() || IsOutOfSight(); });
}

} // namespace Challenges::UI
