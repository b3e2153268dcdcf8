#pragma once

#include "engine/Prelude.h"

namespace Halyx {

/// A file that the backend publishes.
struct AssetInfo {
    std::string Name;
    /// Its MD5, in lower-case hexadecimal.
    std::string Hash;
    std::string CdnUrl;
    std::int64_t Size = 0;
    std::int64_t Modified = 0;

    std::string ToString() const {
        return fmt::format("Name: {}, Hash: {}, URL: {}, Size: {}, Modified: {}", Name, Hash, CdnUrl, Size, Modified);
    }

    DESCRIBE(AssetInfo, (), Name, Hash, CdnUrl, Size, Modified)
};

using AssetInfos = OrderedMap<std::string, AssetInfo>;
/// Full paths by asset name.
using AssetPaths = OrderedMap<std::string, std::string>;
using AssetNames = std::vector<std::string>;

inline AssetNames GetAssetNames(const AssetInfos& infos) {
    AssetNames names;
    for (const auto& [name, info] : infos)
        names.push_back(name);
    return names;
}

} // namespace Halyx
