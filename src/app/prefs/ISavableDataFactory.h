#pragma once

#include "app/prefs/PlayerPrefData.h"

namespace VornGames::Savable {

/// What the factory makes.
template <class T>
using ISavableData = PlayerPrefData<T>;

/// Makes handles of stored values: `_attempts = _factory->Create("attempt_count", 0)`.
class ISavableDataFactory {
public:
    virtual ~ISavableDataFactory() = default;

    /// Neither reads nor writes.
    template <class T>
    ISavableData<T> Create(std::string saveKey, T defaultValue = {}) const {
        return {GetUserPrefs(), std::move(saveKey), std::move(defaultValue)};
    }

protected:
    virtual Ref<IUserPrefs> GetUserPrefs() const = 0;
};

} // namespace VornGames::Savable
