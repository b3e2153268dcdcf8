#pragma once

#include "engine/tween/Tweens.h"

namespace Engine {
class CanvasGroup;
class FilledGraphic;
class Graphic;
class ProgressBar;
class RectTransform;
} // namespace Engine

/// The target of each is the component that it is given, not that component's node.
namespace Engine::Tweens {

Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds);
Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds);
Tween FillTo(const Ref<FilledGraphic>& graphic, float amount, float seconds);
Tween FillTo(const Ref<ProgressBar>& bar, float value, float seconds);

Tween MoveAnchored(const Ref<RectTransform>& rect, Vec2 to, float seconds);
Tween MoveAnchorMax(const Ref<RectTransform>& rect, Vec2 to, float seconds);
Tween Resize(const Ref<RectTransform>& rect, Vec2 size, float seconds);

} // namespace Engine::Tweens
