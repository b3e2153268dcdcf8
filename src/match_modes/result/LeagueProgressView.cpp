/*
 * Draws a rank and moves its bar as points are gained, keeping the rank and the points between
 * calls. ShowLeagueRank must come first, as the other drawing reads the rank it stores.
 * WaitForStart lets the caller hold AddPoints back until an animation event gives the cue.
 */
#include "match_modes/result/LeagueProgressView.h"

#include "app/economy/CurrencyDatabase.h"
#include "match/Effects.h"

namespace Game {

void LeagueProgressView::ShowLeagueRank(const Main::LeagueData::Standing& standing, int points, int highestPoints) {
    _rank = standing.rank;
    _points = points;

    _leagueIcon->SetSprite(standing.GetIcon());
    _leagueNameText->SetText(_rank->Title);
    _leagueProgressGradient->SetGradient(_rank->GradientColor1, _rank->GradientColor2);
    _leagueProgressPrefillGradient->SetGradient(_rank->GradientColor1, _rank->GradientColor2);
    _leagueProgressStrokeGradient->SetGradient(_rank->StrokeGradientColor1, _rank->StrokeGradientColor2);
    // The prefill marks the highest points ever reached, behind the bar for the present ones.
    _leagueProgressPrefillSlider->SetValueWithoutNotify(GetShareOfRank(static_cast<float>(highestPoints)));
    ShowPoints(static_cast<float>(points));
}

Task<bool> LeagueProgressView::WaitForStart(float timeout) {
    // Cleared before registering, so that a cue from an earlier wait does not count. The result is
    // false when the time ran out first.
    _hasStartCue = false;
    _leagueSliderEventListener->RegisterOnce("Start", {this, [this] { _hasStartCue = true; }});
    co_await Wait::Until([this, end = Time::GetTime() + timeout] { return _hasStartCue || Time::GetTime() >= end; });
    co_return _hasStartCue;
}

Task<> LeagueProgressView::AddPoints(int gain) {
    _gainText->SetText(fmt::format("{}{:+}", Assets::Get<App::CurrencyDatabase>().Xp()->GetTextSprite(), gain));
    _gainText->GetNode().SetActive(true);
    if (gain > 0 && GetNode().IsActiveInHierarchy())
        Effects::Play(_fillSfx);

    // The curve gives the share of the gain shown so far: from 100 with a gain of 20, a value of
    // 0.5 shows 110. The start is copied, so raising _points below does not shift it.
    const auto show = [this, from = static_cast<float>(_points), gain](float time) {
        ShowPoints(from + static_cast<float>(gain) * Math::Clamp01(_leagueXpCurve.Evaluate(time)));
    };
    const float seconds = _leagueXpCurve.GetKeys().back().time;
    _points += gain;
    // Linear, so that the curve alone shapes the movement.
    co_await Tweens::Between(this, 1 - seconds, 1, seconds, show).SetEase(Ease::Linear);
}

void LeagueProgressView::ShowPoints(float points) const {
    _leagueProgressSlider->SetValueWithoutNotify(GetShareOfRank(points));
    // A total below zero is shown as 0.
    _pointsText->SetText(fmt::format("{} / {}", std::max(std::lround(points), 0L), _rank->UpThreshold));
}

// Measured between the rank's two thresholds, not from zero: with 100 and 300, 150 points fill a
// quarter.
float LeagueProgressView::GetShareOfRank(float points) const {
    return Math::InverseLerp(static_cast<float>(_rank->DownThreshold), static_cast<float>(_rank->UpThreshold), points);
}

} // namespace Game
