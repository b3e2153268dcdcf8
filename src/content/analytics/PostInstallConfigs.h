#pragma once

#include "engine/Prelude.h"
#include "framework/configs/HalyxConfigWrapper.h"

namespace Content {

struct PostInstallMilestone {
    /// Whole days since the first start; 0 is the first day.
    std::int32_t day = 0;
    /// The trophies, or the ad revenue, to have on that day.
    float value = 0;

    DESCRIBE(PostInstallMilestone, (), day, value)
};

struct PostInstallConfigData {
    /// In the order in which they count: one is never reported after a later one.
    std::vector<PostInstallMilestone> trophyMilestones;
    std::vector<PostInstallMilestone> revenueMilestones;

    DESCRIBE(PostInstallConfigData, (), trophyMilestones, revenueMilestones)
};

class PostInstallConfigs : public VornGames::Framework::Configs::HalyxConfigWrapper<PostInstallConfigData> {
public:
    PostInstallConfigs() : HalyxConfigWrapper("Post Install Configs", "PostInstallConfigData") {}
};

} // namespace Content
