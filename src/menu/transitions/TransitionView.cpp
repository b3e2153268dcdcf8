/*
 * Plays the wipe as a routine with two waits, calling onReady after the first and onComplete after
 * the second.
 */
#include "menu/transitions/TransitionView.h"

namespace Main {

void TransitionView::Start() {
    bg->GetNode().SetActive(false);
}

void TransitionView::PlayTransition(std::function<void()> onReady, std::function<void()> onComplete) {
    // Two wipes at once would both switch animRoot, so the old one stops first.
    StopAllRoutines();
    bg->color = Random::Effects().Pick(colors);
    StartRoutine(Play(std::move(onReady), std::move(onComplete)));
}

Routine TransitionView::Play(std::function<void()> onReady, std::function<void()> onComplete) {
    // Switching it off and on starts its animation again.
    animRoot->SetActive(false);
    animRoot->SetActive(true);
    co_await Wait::Seconds(CoverSeconds);
    if (onReady)
        onReady();
    // The cover counts towards the whole wipe: 2.2 - 0.2 leaves 2 seconds.
    co_await Wait::Seconds(WipeSeconds - CoverSeconds);
    animRoot->SetActive(false);
    if (onComplete)
        onComplete();
}

} // namespace Main
