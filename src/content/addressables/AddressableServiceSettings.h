#pragma once

#include "engine/Prelude.h"

namespace Content {

/// How the content service starts: data/content/addressables.json.
struct AddressableServiceSettings : Asset {
    /// Starts with the framework's loading steps; else only on `Initialize`.
    bool selfInitialize = true;
    /// Asks the backend for a newer main catalogue at each start-up. Set at run time too, by the debug console, for
    /// the next start-up.
    mutable bool useRemoteCatalog = false;
    /// Labels whose bundles are fetched as soon as the catalogue is read.
    std::vector<std::string> preloadLabels;

    DESCRIBE(AddressableServiceSettings, (Asset), selfInitialize, useRemoteCatalog, preloadLabels)
};

} // namespace Content
