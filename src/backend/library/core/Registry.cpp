/*
 * Keeps sections of named values in one JSON object, which is read and deciphered afresh on each
 * call. With two arguments, Get takes a section and a key, but Set takes a key and a value for the
 * default section.
 */
#include "backend/library/core/Registry.h"

#include "backend/library/core/LocalStorage.h"
#include "engine/net/codecs/WireJson.h"

namespace Halyx::Registry {
namespace {

using namespace Engine;

const std::string Entry = "HalyxRegistry";
const std::string DefaultSection = "common";

Json Load() {
    const std::string text = LocalStorage::ReadEntry(Entry);
    return text.empty() ? Json::object() : WireJson::ParseObject(text);
}

} // namespace

std::string Get(const std::string& key) {
    return Get(DefaultSection, key);
}

std::string Get(const std::string& section, const std::string& key) {
    return WireJson::Text(WireJson::Member(Load(), section), key);
}

void Set(const std::string& key, const std::string& value) {
    Set(DefaultSection, key, value);
}

void Set(const std::string& section, const std::string& key, const std::string& value) {
    Json registry = Load();
    // Writes only on a change. A missing key starts as JSON null, which differs from any string,
    // so even an empty value is stored the first time.
    if (std::exchange(registry[section][key], value) != value)
        LocalStorage::WriteEntry(Entry, WireJson::Write(registry));
}

} // namespace Halyx::Registry
