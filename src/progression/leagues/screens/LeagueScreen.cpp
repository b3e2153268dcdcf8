/*
 * Draws the ladder as a column of bars and animates the player's points from their standing before
 * a match to the saved one. OnOpened builds the bars once and starts RefreshGraph, which draws the
 * old standing from Parameters, counts the points in the old bar, and redraws at the new rank if
 * they passed its top. The count waits for two animation events, "GraphShown" from the screen and
 * "Start" from the bar. LateUpdate keeps the trophy counter on the bar that UpdateGraph picked
 * last.
 */
#include "progression/leagues/screens/LeagueScreen.h"

#include "engine/animation/Animator.h"
#include "progression/leagues/LeagueGraph.h"

namespace Main {

namespace {

void ApplyFill(const LeagueBar& bar, BarFill fill) {
    switch (fill.kind) {
    case BarFill::Kind::Empty: bar.MinOut(); break;
    case BarFill::Kind::Full: bar.MaxOut(); break;
    case BarFill::Kind::Points: bar.SetValue(fill.points); break;
    }
}

/// Where to centre something that wide near x, so that it stays within the track: at either end of a bar it stops
/// short of the rounded tip instead of hanging out of it.
float KeepWithin(float x, float width, const Rect& track) {
    // std::clamp needs its bounds in order, so a track too narrow is handled first. On a track
    // from 0 to 200 with a width of 60, an x of 10 becomes 30 and 195 becomes 170.
    if (track.GetSize().x <= width)
        return track.GetCenter().x;
    return std::clamp(x, track.min.x + width / 2, track.max.x - width / 2);
}

} // namespace

void LeagueScreen::OnCreated() {
    // The index is read when the event fires, not when the handler is registered.
    if (const Ref<AnimationEventListener> listener = GetNode().GetComponent<AnimationEventListener>())
        listener->Register("GraphShown", {this, [this] { BarReady(_currentBarIndex); }});
}

void LeagueScreen::CreateBars() {
    // The first rank goes at the bottom, so each bar is put above the one before.
    for (const auto& [index, standing] : ListRanks(*_progressionData)) {
        const Ref<LeagueBar> bar = _barTemplate.Instantiate(&_scrollRect->GetContent().GetNode());
        bar->GetNode().SetAsFirstSibling();
        bar->ShowRank(standing);
        // Kept in ladder order, the reverse of the node order, so that GetIndex finds a rank's
        // bar.
        _rankBars.push_back(bar);
    }
}

void LeagueScreen::OnOpened() {
    if (_rankBars.empty())
        CreateBars();
    StartRoutine(RefreshGraph());
    // CloseGraphScreen removes the handler, so each opening subscribes again.
    closeButton->OnClick.Clear();
    closeButton->OnClick.Subscribe(this, &LeagueScreen::CloseGraphScreen);
}

Routine LeagueScreen::RefreshGraph() {
    // CountPoints subscribes on each count and does not unsubscribe, so handlers of an earlier
    // opening are dropped here.
    OnBarReady.Clear();
    _animator = GetNode().GetComponent<Animator>();

    const LeagueScreenParameters before = Parameters;
    const RankIndex previous{before.PreviousLeagueIndex, before.PreviousRankIndex};
    _currentBarIndex = UpdateGraph(previous, before.PreviousPoints);
    // Has to follow UpdateGraph, which also sets the pale bars to the current standing.
    UpdatePrefill();
    // With 9 bars, index 2 scrolls to 2 / 8 = 0.25. A single bar would divide by 0.
    if (_rankBars.size() > 1)
        _scrollRect->SetNormalizedPosition(static_cast<float>(std::max(_currentBarIndex, 0)) /
                                           static_cast<float>(_rankBars.size() - 1));

    if (_currentBarIndex >= 0 && _currentBarIndex < std::ssize(_rankBars))
        co_await CountPoints(_rankBars[_currentBarIndex], _currentBarIndex, before.PreviousPoints,
                             _leagueSave->GetPoints());

    if (MovesOnToNewRank(*_progressionData, previous, _leagueSave->GetPoints())) {
        _currentBarIndex = UpdateGraph(_leagueSave->GetRankIndex(), _leagueSave->GetPoints());
        UpdatePrefill();
    }
}

int LeagueScreen::UpdateGraph(RankIndex standing, int points) {
    ShowPoints(points);
    // Stays -1 if `standing` matches no rank of the ladder; RefreshGraph then skips the count.
    int current = -1;
    for (const auto& [index, rank] : ListRanks(*_progressionData)) {
        const int barIndex = _progressionData->GetIndex(index);
        const LeagueBar& bar = *_rankBars.at(barIndex);
        // The range comes before the fill, since full and empty bars take their value from it.
        bar.SetMinMax(rank.rank->DownThreshold, rank.rank->UpThreshold);
        ApplyFill(bar, GetBarFill(index, standing, points));
        bar.SetLocked(standing < index);
        if (index == standing) {
            _trackedTarget = bar.Handle;
            // The whole rounded track, so that at no points the counter also hides the fill's rounded start.
            _trackedTrack = bar.FillSlider->GetNode().GetParent()->GetComponent<RectTransform>();
            current = barIndex;
        }
    }
    return current;
}

void LeagueScreen::UpdatePrefill() const {
    // The best from before the match, not the one now in the save.
    const RankIndex highest{Parameters.PreviousHighestLeagueIndex, Parameters.PreviousHighestRankIndex};
    for (const auto& [index, rank] : ListRanks(*_progressionData)) {
        const std::optional<BarFill> fill = GetPrefill(index, highest, Parameters.PreviousHighestPoints);
        if (!fill)
            continue;
        const LeagueBar& bar = *_rankBars.at(_progressionData->GetIndex(index));
        const Ref<ProgressBar>& prefill = bar.PreFillSlider;
        prefill->GetNode().SetActive(true);
        // GetPrefill gives no fill above the best rank, so whatever is not Full here is Points.
        prefill->SetValueWithoutNotify(fill->kind == BarFill::Kind::Full ? prefill->GetMaxValue()
                                                                         : static_cast<float>(fill->points));
    }
}

Routine LeagueScreen::CountPoints(Ref<LeagueBar> bar, int index, int from, int target) {
    if (from == target)
        co_return;

    _isBarShown = false;
    OnBarReady.Subscribe(this, [this, index](int ready) { _isBarShown |= ready == index; });
    co_await Wait::Until([this] { return _isBarShown; });

    _hasBarStarted = false;
    // Registered before the clip plays, so that an event at its very start is not missed.
    bar->EventListener->RegisterOnce("Start", {this, [this] { _hasBarStarted = true; }});
    bar->PlayAppear();
    co_await Wait::Until([this] { return _hasBarStarted; });

    const float endTime = Time::GetTime() + _trophyAnimCurve.GetKeys().back().time;
    const bool isDescending = target < from;
    float pitch = 1.5f;
    while (Time::GetTime() < endTime) {
        // The curve is read backwards, by the time left. A share of 1 shows `from` and 0 shows
        // `target`: from 100 to 130, a share of 0.5 gives -15 + 130 = 115.
        const float share = Math::Clamp01(_trophyAnimCurve.Evaluate(endTime - Time::GetTime()));
        const int value = static_cast<int>(std::floor(static_cast<float>(from - target) * share)) + target;
        bar->FillSlider->SetValueWithoutNotify(static_cast<float>(value));
        ShowPoints(value);
        if (Time::GetTime() > _lastTimeTickSound + _minTimeTickSound) {
            _lastTimeTickSound = Time::GetTime();
            // The ticks climb in pitch on a gain and sink on a loss.
            pitch += isDescending ? -0.05f : 0.05f;
            audio_xp_tick->pitch = pitch;
            audio_xp_tick->Play();
        }
        co_await Wait::NextFrame();
    }
    // The loop can end on a frame short of the target, so the exact value is set here.
    bar->FillSlider->SetValueWithoutNotify(static_cast<float>(target));
    ShowPoints(target);
}

void LeagueScreen::ShowPoints(int points) const {
    _trophyCountText->SetText(fmt::format("{}{}", _progressionData->GetPointsTextSprite(), points));
}

void LeagueScreen::CloseGraphScreen() {
    // Removed first, so that a second press does not start a second closing.
    closeButton->OnClick.Clear();
    StartRoutine(PlayClosing());
}

Routine LeagueScreen::PlayClosing() {
    // Without this state the waits below would not end, so the screen closes at once.
    if (_animator && _animator->HasState("LeagueGraph_Out")) {
        _animator->SetTrigger("Validate");
        // Until the state has changed, the normalized time would be that of the state before.
        co_await Wait::Until([this] { return _animator->GetState() == "LeagueGraph_Out"; });
        co_await Wait::Until([this] { return _animator->GetNormalizedTime() >= 1; });
    }
    Close();
}

void LeagueScreen::LateUpdate() {
    if (!_trackedTarget)
        return;
    // Placed anew each frame, because the handle moves with the count and the scrolling.
    Vec3 position = _trackedTarget->GetNode().GetPosition();
    const std::span<RectTransform* const> counter = _trophyCountRoot->GetChildren();
    if (_trackedTrack && !counter.empty())
        position.x =
            KeepWithin(position.x, counter.front()->GetScreenRect().GetSize().x, _trackedTrack->GetScreenRect());
    _trophyCountRoot->GetNode().SetPosition(position);
}

} // namespace Main
