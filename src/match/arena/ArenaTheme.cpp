/*
 * Instantiates a theme template under its own node, chosen by the last tour unlocked and the
 * part's name.
 */
#include "match/arena/ArenaTheme.h"

#include "progression/road/RewardPathUnlockInfo.h"
#include "world/tours/TourData.h"

namespace Game {

void ArenaTheme::OnReady() {
    // Reads the tour's Uid unchecked, so the tour must not be null.
    const auto nameFor = [this](const Main::TourData* tour) { return fmt::format("arenas/{}/{}", tour->Uid, _part); };
    const Template* theme = Assets::Find<Template>(nameFor(_rewardPathUnlockInfo->GetLastTourUnlocked()));
    (theme ? *theme : Assets::Get<Template>(nameFor(_tourDatabase->Tours.front()))).Instantiate(&GetNode());
}

} // namespace Game
