/*
 * Plays a message's appearance as one sequence that drives the group's alpha, position and active
 * state.
 */
#include "app/feedback/FloatingMessage.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace App {

Tween PlayFloatingMessage(const Ref<CanvasGroup>& message, float rise) {
    constexpr float FadeTime = 0.5f;
    constexpr float RiseTime = 2;

    // Stops a run still in progress first, so that two sequences never drive the same group; the
    // lines below reset what it left half done.
    Tweens::Kill(message);
    message->alpha = 0;
    message->GetRectTransform().SetAnchoredPosition({});
    message->GetNode().SetActive(true);
    // The rise joins the fade-in, so the fade-out waits for the longer of the two: it starts at 2
    // s and ends at 2.5 s.
    return Tweens::Sequence(message)
        .Append(Tweens::Fade(message, 1, FadeTime))
        .Join(Tweens::MoveAnchored(&message->GetRectTransform(), {0, rise}, RiseTime))
        .Append(Tweens::Fade(message, 0, FadeTime))
        .SetUnscaled()
        .OnComplete(message, [message] { message->GetNode().SetActive(false); });
}

} // namespace App
