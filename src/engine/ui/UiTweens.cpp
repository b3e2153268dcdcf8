/*
 * Starts tweens on the values of UI components. A public field is handed to To directly, while a
 * value behind accessors goes through ToProperty, so that each step runs the setter and what
 * depends on it, such as marking the layout stale.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Ui.h"

namespace Engine::Tweens {
namespace {

// The accessors are bound to a plain pointer, which does not keep the component alive, so the
// target is also passed to To as a Ref.
template <class T, class Get, class Set, class Value>
Tween ToProperty(const Ref<T>& target, Get get, Set set, Value to, float seconds) {
    return To(target, std::bind_front(get, &*target), std::bind_front(set, &*target), to, seconds);
}

} // namespace

Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds) {
    return To(group, group->alpha, alpha, seconds);
}

Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds) {
    return To(graphic, graphic->color.a, alpha, seconds);
}

Tween FillTo(const Ref<FilledGraphic>& graphic, float amount, float seconds) {
    return To(graphic, graphic->fillAmount, amount, seconds);
}

Tween FillTo(const Ref<ProgressBar>& bar, float value, float seconds) {
    return ToProperty(bar, &ProgressBar::GetValue, &ProgressBar::SetValue, value, seconds);
}

Tween MoveAnchored(const Ref<RectTransform>& rect, Vec2 to, float seconds) {
    return ToProperty(rect, &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

// With an anchorMin of 0, going from {0.25, 1} to {0.5, 1} widens the rectangle's area from a
// quarter to half of its parent's width.
Tween MoveAnchorMax(const Ref<RectTransform>& rect, Vec2 to, float seconds) {
    return ToProperty(rect, &RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax, to, seconds);
}

Tween Resize(const Ref<RectTransform>& rect, Vec2 size, float seconds) {
    return ToProperty(rect, &RectTransform::GetSize, &RectTransform::SetSize, size, seconds);
}

} // namespace Engine::Tweens
