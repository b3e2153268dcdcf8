#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"

namespace Challenges::UI {

/// One line of the info popup's comparison: the player's own value of a stat beside the one the opponent will have.
class ChallengeInfoStatEntryController : public Component {
public:
    /// Both rounded up, so that a player is never shown as stronger than the sum of the gear.
    void Setup(float currentStat, float recommendedStat);

    /// "1,235" for 1234.2: whole numbers with a comma between thousands, the same on every device.
    static std::string FormatStat(float value);

private:
    Ref<Label> CurrentStat;
    Ref<Label> RecommendedStat;

    DESCRIBE(ChallengeInfoStatEntryController, (Component), CurrentStat, RecommendedStat)
};

} // namespace Challenges::UI
