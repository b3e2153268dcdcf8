#pragma once

#include "engine/Prelude.h"

namespace Content {

/// How the content service starts: data/content/addressables.json.
struct AddressableServiceSettings : Asset {
    /// Starts with the framework's loading steps; else only on `Initialize`.
    bool selfInitialize = true;
    /// Labels whose bundles are fetched as soon as the catalogue is read.
    std::vector<std::string> preloadLabels;

    DESCRIBE(AddressableServiceSettings, (Asset), selfInitialize, preloadLabels)
};

} // namespace Content
