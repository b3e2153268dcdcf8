#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"

namespace Events::SeasonPass {
class SeasonPassService;
}

namespace Events::SeasonPass::UI {

class SeasonPassDailyChestUI;
class SeasonPassScreen;

/// The missions tab: the week's seven visit chests with the visits made, above one mission list for each type.
class SeasonPassScreenTabMissions : public Component {
public:
    /// At each opening of the screen: counts today's visit, lays the week's chests out and hands the screen to the
    /// lists. Ends once the pass's service is ready and the tab is laid out.
    Task<> Refresh(Ref<SeasonPassScreen> screen);
    bool IsReady() const { return _isReady; }

private:
    void OnClaimClicked();
    Task<> ClaimAll();
    void UpdateClaimButton();

    Inject<SeasonPassService> _seasonPassService{this};

    std::vector<Ref<SeasonPassDailyChestUI>> dailyChests;
    Ref<ProgressBar> dailyChestProgress;
    Ref<Button> btnClaimDailyChest;
    /// Holds the mission lists.
    Ref<Node> missionLists;

    bool _isReady = false;
    bool _isClaiming = false;
    bool _isWired = false;

    DESCRIBE(SeasonPassScreenTabMissions, (Component), dailyChests, dailyChestProgress, btnClaimDailyChest,
             missionLists)
};

} // namespace Events::SeasonPass::UI
