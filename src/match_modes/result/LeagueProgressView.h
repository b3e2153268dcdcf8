#pragma once

#include "app/components/ui/AnimationEventListener.h"
#include "core/audio/AudioData.h"
#include "engine/animation/Curve.h"
#include "engine/ui/Ui.h"
#include "progression/leagues/LeagueData.h"

namespace Game {

/// The league block of a result screen: a rank, and a bar of the points within it.
class LeagueProgressView final : public Component {
public:
    /// A paler bar behind the first marks `highestPoints`.
    void ShowLeagueRank(const Main::LeagueData::Standing& standing, int points, int highestPoints);

    /// Waits for the block's clip to give the cue. False if that many seconds pass first.
    Task<bool> WaitForStart(float timeout);
    /// Moves the bar by that many points, up or down.
    Task<> AddPoints(int gain);

private:
    void ShowPoints(float points) const;
    float GetShareOfRank(float points) const;

    Ref<Label> _leagueNameText;
    Ref<Image> _leagueIcon;
    Ref<Label> _pointsText;
    Ref<Label> _gainText;
    Ref<ProgressBar> _leagueProgressSlider;
    Ref<ProgressBar> _leagueProgressPrefillSlider;
    Ref<Graphic> _leagueProgressGradient;
    Ref<Graphic> _leagueProgressStrokeGradient;
    Ref<Graphic> _leagueProgressPrefillGradient;
    Ref<AnimationEventListener> _leagueSliderEventListener;
    /// The share of the gain that the bar shows. It plays for as many seconds as its last key says, and ends at time 1.
    Curve _leagueXpCurve;
    const AudioData* _fillSfx = nullptr;

    const Main::LeagueData::Rank* _rank = nullptr;
    int _points = 0;
    bool _hasStartCue = false;

    DESCRIBE(LeagueProgressView, (Component), _leagueNameText, _leagueIcon, _pointsText, _gainText,
             _leagueProgressSlider, _leagueProgressPrefillSlider, _leagueProgressGradient,
             _leagueProgressStrokeGradient, _leagueProgressPrefillGradient, _leagueSliderEventListener, _leagueXpCurve,
             _fillSfx)
};

} // namespace Game
