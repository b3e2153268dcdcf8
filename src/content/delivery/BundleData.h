#pragma once

#include "engine/Prelude.h"

namespace Content {

/// A downloadable bundle: a zip of ordinary asset files, named after its row, that the build packs and lists in the
/// content catalogue, and the backend serves. Its files also ship with the game, so that everything plays offline;
/// what arrives replaces them. The content settings name the labels that are fetched at start-up.
struct BundleData : Asset {
    /// Asset paths, as they are in the bundle.
    std::vector<std::string> files;

    DESCRIBE(BundleData, (Asset), files)
};

} // namespace Content
