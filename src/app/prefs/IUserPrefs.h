#pragma once

#include "app/Prelude.h"

namespace Utils::UserPrefs {

/// Small values that do not belong in a save, each kept as JSON under its key. Nothing here throws.
class IUserPrefs {
public:
    virtual ~IUserPrefs() = default;

    template <class T>
    void Set(const std::string& key, const T& value) {
        Write(key, [&] { return Serialize(value); });
    }

    /// Reading a key that is missing writes the default. Text that is not a `T` gives the default, and stays.
    template <class T>
    T Get(const std::string& key, T defaultValue = {}) {
        if (key.empty())
            return defaultValue;
        const std::string text = ReadText(key);
        if (text.empty()) {
            Set(key, defaultValue);
            return defaultValue;
        }
        try {
            return Deserialize<T>(text);
        } catch (const std::exception&) {
            return defaultValue;
        }
    }

    virtual bool Has(const std::string& key) const = 0;
    virtual void Delete(const std::string& key) = 0;
    /// Empties the whole preference store, whoever wrote to it.
    virtual void DeleteSave() = 0;

protected:
    /// Empty if there is no such key.
    virtual std::string ReadText(const std::string& key) const = 0;
    virtual void Write(const std::string& key, const std::function<std::string()>& serialize) = 0;
};

} // namespace Utils::UserPrefs
