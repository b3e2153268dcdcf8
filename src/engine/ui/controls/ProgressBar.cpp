/*
 * Keeps a value within its range and shows it by moving the anchors of the fill and the handle.
 * Every change of value goes through SetValueWithoutNotify, which constrains it and then updates
 * the anchors.
 */
#include "engine/ui/controls/ProgressBar.h"

namespace Engine {

void ProgressBar::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compares what was kept, not what was asked for: setting 5 on a full bar from 0 to 1 raises
    // nothing.
    if (_value != before)
        OnValueChanged.Raise(_value);
}

void ProgressBar::SetValueWithoutNotify(float value) {
    // None out of none is an empty bar.
    _value = Constrain(std::isnan(value) ? _minValue : std::max(std::min(value, _maxValue), _minValue));
    Show();
}

void ProgressBar::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    SetValue(_value);
}

float ProgressBar::GetProgressAt(Vec2 pixel) const {
    // Anchors are fractions of the parent, so the pixel is measured along the parent too. There
    // must be a handle or a fill.
    RectTransform& track = *(_handle ? GetHandle() : _fill)->FindParent();
    const Rect rect = track.GetRect();
    const float fraction = Math::InverseLerp(Along(rect.min, _orientation), Along(rect.max, _orientation),
                                             Along(track.ScreenToLocal(pixel), _orientation));
    return _reversed ? 1 - fraction : fraction;
}

void ProgressBar::Show() const {
    // A reversed bar at 0.25 ends at 0.75, and its fill covers 0.75 to 1.
    const float end = _reversed ? 1 - GetProgress() : GetProgress();
    const bool isHorizontal = _orientation == Orientation::Horizontal;
    const Vec2 endMin = isHorizontal ? Vec2{end, 0} : Vec2{0, end};
    const Vec2 endMax = isHorizontal ? Vec2{end, 1} : Vec2{1, end};
    if (_fill) {
        _fill->SetAnchorMin(_reversed ? endMin : Vec2{0});
        _fill->SetAnchorMax(_reversed ? Vec2{1} : endMax);
    }
    if (_handle) {
        _handle->SetAnchorMin(endMin);
        _handle->SetAnchorMax(endMax);
    }
}

} // namespace Engine
