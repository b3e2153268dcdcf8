#pragma once

#include "engine/Prelude.h"
#include "framework/logging/VornLog.h"

namespace VornGames::Framework::VornHalyx {

/// Where the current configuration came from.
enum class AppConfigStatus { None, Built, Cached, Fetched };

/// The remote configuration: a document of named entries, one for each config model.
class IAppConfigurationProvider {
public:
    /// Raised whenever a document has been set, from the backend or from the cache.
    Event<> OnConfigSet;

    virtual ~IAppConfigurationProvider() = default;

    virtual AppConfigStatus GetCurrentAppConfigStatus() const = 0;
    /// Tells one document from another.
    virtual int GetConfigsHashcode() const = 0;
    /// Null if there is no such entry. Good until the next document is set.
    virtual const Json* FindEntry(std::string_view name) const = 0;

    /// The entry as a new `T`. Nothing if it is missing, or cannot be read as one, which is logged as a warning: the
    /// values in force stay, so the game goes on as it was.
    template <class T>
    std::optional<T> GetConfig(std::string_view configName) const {
        return GetConfig(configName, T{});
    }

    /// The same, laid over `base`: fields that the entry does not name keep their values.
    template <class T>
    std::optional<T> GetConfig(std::string_view configName, T base) const {
        const Json* entry = FindEntry(configName);
        if (!entry || entry->is_null())
            return std::nullopt;
        try {
            // A model may also come as text that holds its JSON.
            const bool isPacked = Described<T> && entry->is_string();
            ReadInto(Reader(isPacked ? ParseJson(entry->get<std::string>()) : *entry, ReadContext{}), base);
            return base;
        } catch (const DataError& error) {
            Log::Warning("Cannot read the remote {}: {}", configName, error.what());
            return std::nullopt;
        }
    }
};

} // namespace VornGames::Framework::VornHalyx
