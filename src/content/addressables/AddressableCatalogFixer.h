#pragma once

#include "engine/Prelude.h"

namespace Content {

/// Copies the packaged catalogue into the content cache folder the first time a version of the game starts, so that
/// the catalogue found there matches the build until a newer one arrives. It sits in the entry scene, ahead of the
/// content service's start-up.
class AddressableCatalogFixer final : public Component {
public:
    static constexpr std::string_view CATALOG_VERSION_KEY = "cached_addressables_catalog_version";

    void Awake() override { Seed(); }

    /// A packaged file that cannot be read is skipped; the version is noted all the same, so it runs once a version.
    static void Seed();

    DESCRIBE(AddressableCatalogFixer, (Component))
};

} // namespace Content
