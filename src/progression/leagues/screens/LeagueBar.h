#pragma once

#include "app/components/ui/AnimationEventListener.h"
#include "app/ui_framework/animation/SimpleAnimation.h"
#include "engine/ui/Ui.h"
#include "progression/leagues/LeagueData.h"

namespace Main {

/// One rank of the league graph: a bar of its points, and behind it a paler one for the best the player ever had.
class LeagueBar final : public Component {
public:
    Ref<ProgressBar> PreFillSlider;
    Ref<ProgressBar> FillSlider;
    /// Where the trophy counter rides while this is the player's rank.
    Ref<RectTransform> Handle;
    Ref<AnimationEventListener> EventListener;

    /// Names the rank and colours the bar; the range is set apart.
    void ShowRank(const LeagueData::Standing& standing) const;

    // Both bars alike, without raising their change events.
    void SetMinMax(int min, int max) const;
    void MaxOut() const;
    void MinOut() const;
    void SetValue(int value) const;

    /// A rank above the player's is greyed, and shakes when tapped.
    void SetLocked(bool locked) const;

    Kto::SimpleAnimation::PlayingClip PlayAppear() const { return _simpleAnimation->Play(); }

private:
    Ref<Kto::SimpleAnimation::SimpleAnimation> _simpleAnimation;
    Ref<Label> _nameText;
    Ref<Image> _icon;
    Ref<Label> _thresholdText;
    Ref<Graphic> _fillGradient;
    Ref<Button> _lockHint;

    DESCRIBE(LeagueBar, (Component), PreFillSlider, FillSlider, Handle, EventListener, _simpleAnimation, _nameText,
             _icon, _thresholdText, _fillGradient, _lockHint)
};

} // namespace Main
