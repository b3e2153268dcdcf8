/*
 * Hands a copy-free call on to the scene's TimeScaleManager, callbacks included.
 */
#include "match/time/TimeScaleData.h"

#include "match/time/TimeScaleManager.h"

namespace Game {

void TimeScaleData::Play(TimeScaleInfo info) const {
    TimeScaleManager::Instance().Play(*this, std::move(info));
}

} // namespace Game
