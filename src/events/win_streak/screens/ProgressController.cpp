/*
 * Shows the runner and its win bubble and plays the character's part of a move. OnMoveStart and
 * OnMoveOver belong together: the first starts the footsteps and the lean, the second ends both
 * and picks the closing animation. The character comes from an injected preview that is switched
 * on and off with this component.
 */
#include "events/win_streak/screens/ProgressController.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "rewards/customization/previews/BackgroundControllerCostume.h"

namespace Events::WinStreakPath::UI {
namespace {

// The character's states as its animator names them.
constexpr const char* RunState = "Running";
constexpr const char* SwingState = "Swing1";
constexpr const char* CheerState = "Winner";

} // namespace

void ProgressController::OnEnable() {
    if (_preview)
        _preview->SetStatus(true, previewImage);
}

void ProgressController::OnDisable() {
    if (_preview)
        _preview->SetStatus(false);
}

void ProgressController::SetCursorState(CursorState state) {
    // Exactly one side is lit, whichever state is given.
    leftCursor->SetActive(state == CursorState::Left);
    rightCursor->SetActive(state == CursorState::Right);
}

void ProgressController::SetProgressWinCount(int count) {
    for (const Ref<Label>& text : countTexts)
        text->SetText(fmt::format("{}", count));
}

void ProgressController::SetCursorVisible(bool visible) {
    cursorContainer->SetActive(visible);
}

void ProgressController::OnMoveStart() {
    StartRoutine(PlayModelAnimation(RunState));
    // Finishes tweens still running on the model, so that the lean starts from a settled pose.
    Tweens::Complete(modelRoot);
    // Leans into the run.
    Tweens::RotateLocal(modelRoot, Math::FromEuler({0, 0, -8}), 0.2f);
    if (footstepSound)
        footstepSound->Play();
}

void ProgressController::OnMoveOver(float target) {
    if (footstepSound)
        footstepSound->Stop();
    // A move shorter than the lean's 0.2 seconds would otherwise still be leaning in. It has to
    // come before the new tweens, or it would end those too.
    Tweens::Complete(modelRoot);
    // The target is the share of the stretch that was run to: 1 is the node itself, so the gate is
    // hit, while 0.5 stops on the way and cheers.
    if (target >= 1) {
        if (gateBreakSound)
            gateBreakSound->Play();
        StartRoutine(PlayModelAnimation(SwingState));
        Tweens::PunchScale(modelRoot, Vec3{0.12f}, 0.5f);
    } else {
        StartRoutine(PlayModelAnimation(CheerState));
    }
    // Stands the model upright again, taking back the lean from OnMoveStart.
    Tweens::RotateLocal(modelRoot, Quat{1, 0, 0, 0}, 0.1f);
}

// The character may still be loading when the runner first moves.
Routine ProgressController::PlayModelAnimation(std::string state) {
    co_await Wait::Until([this] { return _preview && _preview->GetModelAnimator(); });
    const Ref<Animator> animator = _preview->GetModelAnimator();
    // A character without this state keeps the animation it has.
    if (animator->HasState(state))
        animator->Play(state, 0, 0);
}

} // namespace Events::WinStreakPath::UI
