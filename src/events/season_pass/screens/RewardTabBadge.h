#pragma once

#include "app/Prelude.h"

namespace Events::SeasonPass {
class SeasonPassService;
}

namespace Events::SeasonPass::UI {

/// The marker on the rewards tab, lit while a reached level's reward waits to be claimed.
class RewardTabBadge : public Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Refresh();

private:
    Task<> RefreshWhenReady();

    Inject<SeasonPassService> _seasonPassService{this};

    Ref<Node> group;

    DESCRIBE(RewardTabBadge, (Component), group)
};

} // namespace Events::SeasonPass::UI
