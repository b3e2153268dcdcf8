#pragma once

#include "core/toolbox/values/UniqueDataAsset.h"

namespace Main {

/// Names a step that follows a match. Its feature registers the step's implementation under its `Uid`.
struct RoundEndType : UniqueDataAsset {
    /// Only for people reading the table.
    std::string Id;

    DESCRIBE(RoundEndType, (UniqueDataAsset), Id)
};

} // namespace Main
