#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/animation/Curve.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Ui.h"
#include "engine/ui/scroll/ScrollView.h"
#include "progression/leagues/LeagueScreenParameters.h"
#include "progression/leagues/screens/LeagueBar.h"

namespace Main {

/// The whole ladder as a column of bars, the first rank at the bottom, filled up to where the player stands. Opened
/// with where they stood before a match, it counts their points from there to where they stand now in the old rank's
/// bar, and then moves on to the new rank.
class LeagueScreen final : public UIScreenWith<LeagueScreenParameters> {
public:
    /// That bar's entrance has shown it.
    Event<int> OnBarReady;

    void BarReady(int barIndex) { OnBarReady.Raise(barIndex); }
    /// Plays the way out and closes; a second tap does nothing.
    void CloseGraphScreen();

    void LateUpdate() override;

private:
    void OnCreated() override;
    void OnOpened() override;

    void CreateBars();
    Routine RefreshGraph();
    Routine CountPoints(Ref<LeagueBar> bar, int index, int from, int target);
    Routine PlayClosing();

    /// Sets every bar for that standing, and returns the index of the player's bar.
    int UpdateGraph(RankIndex standing, int points);
    void UpdatePrefill() const;
    void ShowPoints(int points) const;

    Inject<LeagueSave> _leagueSave{this};
    Inject<const LeagueData> _progressionData{this};

    Prefab<LeagueBar> _barTemplate;
    Ref<RectTransform> _trophyCountRoot;
    Ref<Label> _trophyCountText;
    Ref<ScrollView> _scrollRect;
    /// Runs from its last key down to 0: 1 is the start points, 0 the end points.
    Curve _trophyAnimCurve;
    Ref<AudioSource> audio_xp_tick;
    Ref<Button> closeButton;
    float _minTimeTickSound = 0.02f;

    /// One a rank, from the first.
    std::vector<Ref<LeagueBar>> _rankBars;
    Ref<Animator> _animator;
    Ref<RectTransform> _trackedTarget;
    /// The bar that the counter stays over.
    Ref<RectTransform> _trackedTrack;
    int _currentBarIndex = -1;
    float _lastTimeTickSound = 0;
    bool _isBarShown = false;
    bool _hasBarStarted = false;

    DESCRIBE(LeagueScreen, (UIScreen), _barTemplate, _trophyCountRoot, _trophyCountText, _scrollRect, _trophyAnimCurve,
             audio_xp_tick, closeButton, _minTimeTickSound)
};

} // namespace Main
