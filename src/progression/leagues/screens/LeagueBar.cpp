/*
 * Draws one rank of the graph: its title, icon and threshold, and the two bars, which the setters
 * here treat alike. SetMinMax has to come before MaxOut or MinOut, because these take their value
 * from the range the bars have at that moment.
 */
#include "progression/leagues/screens/LeagueBar.h"

namespace Main {

void LeagueBar::ShowRank(const LeagueData::Standing& standing) const {
    _nameText->SetText(standing.rank->Title);
    _icon->SetSprite(standing.GetIcon());
    _thresholdText->SetText(
        fmt::format("{}{}", Assets::Get<LeagueData>().GetPointsTextSprite(), standing.rank->UpThreshold));
    _fillGradient->SetGradient(standing.rank->GradientColor1, standing.rank->GradientColor2);
}

void LeagueBar::SetLocked(bool locked) const {
    _icon->greyscale = locked ? 1.0f : 0.0f;
    // The hint takes presses only while the rank is locked, so a rank already reached does not
    // shake.
    _lockHint->interactable = locked;
}

void LeagueBar::SetMinMax(int min, int max) const {
    for (const Ref<ProgressBar>& bar : {PreFillSlider, FillSlider})
        bar->SetRange(static_cast<float>(min), static_cast<float>(max));
}

void LeagueBar::MaxOut() const {
    for (const Ref<ProgressBar>& bar : {PreFillSlider, FillSlider})
        bar->SetValueWithoutNotify(bar->GetMaxValue());
}

void LeagueBar::MinOut() const {
    for (const Ref<ProgressBar>& bar : {PreFillSlider, FillSlider})
        bar->SetValueWithoutNotify(bar->GetMinValue());
}

void LeagueBar::SetValue(int value) const {
    for (const Ref<ProgressBar>& bar : {PreFillSlider, FillSlider})
        bar->SetValueWithoutNotify(static_cast<float>(value));
}

} // namespace Main
