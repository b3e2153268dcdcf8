/*
 * Draws the next idle whenever a cycle ends, or at once when the chance changes.
 */
#include "app/components/character/RandomIdleBreak.h"

namespace Utils {

void RandomIdleBreak::Awake() {
    _animator->Listen("OnIdleOver", this, &RandomIdleBreak::OnIdleOver);
}

void RandomIdleBreak::SetIdleBreakChance(float value) {
    idleBreakChance = value;
    OnIdleOver();
}

void RandomIdleBreak::OnIdleOver() {
    Random& random = Random::Effects();
    // The + 1 lets triggerMax itself be drawn.
    _animator->SetInteger("IdleID", random.Value() <= idleBreakChance ? random.Range(1, triggerMax + 1) : 0);
}

} // namespace Utils
