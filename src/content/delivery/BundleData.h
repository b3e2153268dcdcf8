#pragma once

#include "engine/Prelude.h"

namespace Content {

/// A downloadable bundle: a zip of ordinary asset files, named after its row, that the build packs and the backend
/// serves. Its files also ship with the game, so that everything plays offline; what arrives replaces them.
struct BundleData : Asset {
    /// Asset paths, as they are in the bundle.
    std::vector<std::string> files;
    /// Fetched at every start-up.
    bool preload = false;

    std::string GetFileName() const { return GetAssetName() + ".zip"; }

    DESCRIBE(BundleData, (Asset), files, preload)
};

} // namespace Content
