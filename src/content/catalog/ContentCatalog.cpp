/*
 * Turns a catalogue's text into two maps, of bundles and of entries, and answers lookups from
 * them. Parsing checks size, then hash, then structure and paths, and a failed check throws, so a
 * caller never receives a half-read catalogue. Bundles are read before entries because each
 * entry's bundle name is checked against them. Merging later lays another parsed catalogue over
 * this one.
 */
#include "content/catalog/ContentCatalog.h"

#include "engine/net/codecs/Hash.h"
#include "engine/platform/storage/Files.h"

namespace Content {

namespace {

// Strips only the end, so a hash file may close with a newline; leading spaces stay and would make
// the comparison fail.
std::string Trim(std::string_view text) {
    // The cast matters because std::isspace is undefined for a negative char.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return std::string{text};
}

std::vector<std::string> ReadTexts(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& each : list)
        texts.push_back(each.get<std::string>());
    return texts;
}

} // namespace

std::string ContentCatalog::HashOf(std::string_view text) {
    std::string hex;
    // Two lower-case digits a byte, so 10 becomes "0a" and the result has 64 characters. Without
    // the cast, bytes from 128 up could print as negative numbers.
    for (const char byte : Hash::Sha256(text))
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

ContentCatalog ContentCatalog::Parse(std::string_view text, std::string_view hash) {
    // Comes first so that oversized text is neither hashed nor parsed; exactly `MaxSize` bytes
    // still pass.
    if (text.size() > MaxSize || hash.size() > MaxSize)
        throw DataError{fmt::format("the catalogue is {} bytes, more than {}", text.size(), MaxSize)};
    ContentCatalog catalog;
    catalog._hash = HashOf(text);
    if (catalog._hash != Trim(hash))
        throw DataError{"the catalogue does not match its hash"};
    try {
        const Json json = ParseJson(text);
        for (const auto& [name, bundle] : json.at("bundles").items()) {
            const std::string file = bundle.at("file").get<std::string>();
            // The file must be a bare name: "a.zip" passes, "x/a.zip" does not, even though it is
            // a relative path.
            if (!Files::IsSafeRelativePath(file) || file.find('/') != std::string::npos)
                throw DataError{fmt::format("the bundle {} has an unsafe file name", name)};
            std::vector<std::string> files = ReadTexts(bundle.at("files"));
            if (!std::ranges::all_of(files, [](const std::string& each) { return Files::IsSafeRelativePath(each); }))
                throw DataError{fmt::format("the bundle {} holds a file by an unsafe path", name)};
            catalog._bundles[name] = {.file = file, .files = std::move(files)};
        }
        for (const auto& [key, entry] : json.at("entries").items()) {
            // Only the asset is required; a missing bundle reads as empty and missing labels as
            // none.
            CatalogEntry read{.asset = entry.at("asset").get<std::string>(),
                              .bundle = entry.value("bundle", ""),
                              .labels = ReadTexts(entry.value("labels", Json::array()))};
            if (!Files::IsSafeRelativePath(read.asset))
                throw DataError{fmt::format("the entry {} names its asset by an unsafe path", key)};
            // Ensures that a bundle named by a parsed entry can be found in the same catalogue.
            if (!read.bundle.empty() && !catalog._bundles.contains(read.bundle))
                throw DataError{fmt::format("the entry {} names the unknown bundle {}", key, read.bundle)};
            catalog._entries[key] = std::move(read);
        }
    } catch (const Json::exception& error) {
        throw DataError{fmt::format("the catalogue is malformed: {}", error.what())};
    }
    return catalog;
}

// The pointer leads into the map, so it must not outlive the catalogue, and a merge that replaces
// the key changes what it shows.
const CatalogEntry* ContentCatalog::Find(std::string_view key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

const CatalogBundle* ContentCatalog::FindBundle(std::string_view name) const {
    const auto found = _bundles.find(name);
    return found == _bundles.end() ? nullptr : &found->second;
}

// Keys come in sorted order, as the map keeps them; an unknown label gives an empty list.
std::vector<std::string> ContentCatalog::GetKeysWithLabel(std::string_view label) const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : _entries) {
        if (std::ranges::find(entry.labels, label) != entry.labels.end())
            keys.push_back(key);
    }
    return keys;
}

// Bundles of the same name are replaced too, so an entry already here may afterwards get its files
// from the other catalogue's bundle. The stored hash remains that of the original text.
void ContentCatalog::Merge(const ContentCatalog& other) {
    for (const auto& [name, bundle] : other._bundles)
        _bundles.insert_or_assign(name, bundle);
    for (const auto& [key, entry] : other._entries)
        _entries.insert_or_assign(key, entry);
}

} // namespace Content
