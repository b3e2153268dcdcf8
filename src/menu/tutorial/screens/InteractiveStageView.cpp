#include "menu/tutorial/screens/InteractiveStageView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Main {

namespace {

constexpr float PopSeconds = 0.125f;
/// Long enough to see the tick before the card goes.
constexpr float TickShownSeconds = 0.625f;

} // namespace

void InteractiveStageView::Awake() {
    checkmark->SetLocalScale(Vec3{0});
    meter->fillAmount = 0;
}

Routine InteractiveStageView::MarkComplete() {
    co_await Tweens::Scale(checkmark, 1.0f, PopSeconds).SetEase(Ease::OutBack);
    co_await Tweens::Fade(canvasGroup, 0, PopSeconds).SetDelay(TickShownSeconds);
    co_await Wait::Seconds(PopSeconds);
}

} // namespace Main
