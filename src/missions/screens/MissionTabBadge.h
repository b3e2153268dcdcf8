#pragma once

#include "app/Prelude.h"

namespace Missions {
class IMissionSeason;
}

namespace Missions::UI {

/// The marker on the missions tab: lit while a mission or a visit chest waits to be claimed. It looks again after
/// every claim, not when a mission merely completes.
class MissionTabBadge : public Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Refresh();

private:
    Task<> RefreshWhenReady();

    Inject<IMissionSeason> _seasonPassService{this};

    Ref<Node> group;

    DESCRIBE(MissionTabBadge, (Component), group)
};

} // namespace Missions::UI
