#pragma once

#include "engine/Prelude.h"

namespace Content {

/// One asset that the game may ask for by key: the asset's name, the bundle that brings a newer copy of it (empty
/// when it only ships with the game), and the labels it is grouped under.
struct CatalogEntry {
    std::string asset;
    std::string bundle;
    std::vector<std::string> labels;
};

/// A downloadable zip of asset files, and the files in it that may replace the packaged ones.
struct CatalogBundle {
    std::string file;
    std::vector<std::string> files;
};

/// What the build step says can be loaded by key: catalog.json, checked against the SHA-256 in catalog.hash. Keys from
/// outside only ever name entries here; nothing turns a key into a path.
class ContentCatalog {
public:
    /// Many times what a catalogue of ours holds.
    static constexpr std::size_t MaxSize = 4 << 20;

    /// Throws `DataError` when the text is larger than `MaxSize`, malformed, does not match its hash, or names a file
    /// or an asset by a path that would leave its folder.
    static ContentCatalog Parse(std::string_view text, std::string_view hash);
    static std::string HashOf(std::string_view text);

    const CatalogEntry* Find(std::string_view key) const;
    const CatalogBundle* FindBundle(std::string_view name) const;
    std::vector<std::string> GetKeysWithLabel(std::string_view label) const;
    bool IsEmpty() const { return _entries.empty(); }

    /// Adds an extra catalogue's entries; its keys win.
    void Merge(const ContentCatalog& other);

private:
    std::map<std::string, CatalogEntry, std::less<>> _entries;
    std::map<std::string, CatalogBundle, std::less<>> _bundles;
    std::string _hash;
};

} // namespace Content
