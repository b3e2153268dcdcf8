#pragma once

#include "engine/base/Event.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Shows a value by the anchors of a fill and a handle, each within its own parent. Either may be left out.
class ProgressBar : public Component {
public:
    Event<float> OnValueChanged;

    float GetValue() const { return _value; }
    /// Kept within the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range.
    float GetProgress() const { return Math::InverseLerp(_minValue, _maxValue, _value); }
    void SetProgress(float progress) { SetValue(Math::Lerp(_minValue, _maxValue, progress)); }
    float GetMinValue() const { return _minValue; }
    float GetMaxValue() const { return _maxValue; }
    void SetRange(float min, float max);

    const Ref<RectTransform>& GetFill() const { return _fill; }
    const Ref<RectTransform>& GetHandle() const { return _handle; }
    /// The progress that would put the handle, or else the end of the fill, at that pixel.
    float GetProgressAt(Vec2 pixel) const;
    Orientation GetOrientation() const { return _orientation; }

    void Awake() override { SetValueWithoutNotify(_value); }

protected:
    /// What a value within the range becomes before it is kept.
    virtual float Constrain(float value) const { return value; }

private:
    void Show() const;

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    Orientation _orientation = Orientation::Horizontal;
    /// Fills from the right or from the top.
    bool _reversed = false;
    Ref<RectTransform> _fill;
    OptionalRef<RectTransform> _handle;

    DESCRIBE(ProgressBar, (Component), _value, _minValue, _maxValue, _orientation, _reversed, _fill, _handle)
};

} // namespace Engine
