/*
 * Shows the sum of the deflections of all active balls, recounted from the balls whenever one is
 * activated or deflected. No running total is kept, so the sum falls when a ball is no longer
 * among the active ones.
 */
#include "match_modes/hud/ComboMeterController.h"

#include "match/Effects.h"

namespace Game {
namespace {

constexpr Color RunningColor{0, 1, 1, 1};
constexpr Color IdleColor{1, 1, 1, 1};

} // namespace

void ComboMeterController::Start() {
    _ballManager->OnBallActivated.Subscribe(this, &ComboMeterController::Refresh);
    _ballManager->OnBallDeflected.Subscribe(this, &ComboMeterController::Refresh);
}

void ComboMeterController::Refresh() {
    const int combo = CountDeflections();
    const std::string text = std::to_string(combo);
    // The label itself holds the last count, so an event that leaves the sum alone does not replay
    // the effect.
    if (text == _comboText->GetText())
        return;
    _comboText->SetText(text);
    _comboText->color = combo > 0 ? RunningColor : IdleColor;
    Effects::Restart(_comboText->GetNode());
}

int ComboMeterController::CountDeflections() const {
    int count = 0;
    for (const Ref<BallController>& ball : _ballManager->GetActiveBalls()) {
        count += _playerOnlyEnabled ? ball->GetDeflectCountForAgent(_agentManager->GetCurrentId())
                                    : ball->GetTotalDeflectCount();
    }
    return count;
}

} // namespace Game
