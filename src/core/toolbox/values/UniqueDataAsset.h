#pragma once

#include "core/Prelude.h"

namespace Kto::Toolbox {

/// An asset that saves and remote settings refer to by id.
struct UniqueDataAsset : Asset {
    /// The name of its row or file, so that no two can share one.
    const std::string& Uid = GetAssetName();

    DESCRIBE(UniqueDataAsset, (Asset))
};

} // namespace Kto::Toolbox
