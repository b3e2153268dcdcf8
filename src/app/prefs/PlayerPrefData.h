#pragma once

#include "app/prefs/IUserPrefs.h"

namespace VornGames::Savable {

/// A handle of one stored value, to keep as a field. It holds no copy: every call goes to the store.
template <class T>
class PlayerPrefData {
public:
    /// Throws when it is used, until a real one is assigned.
    PlayerPrefData() = default;
    PlayerPrefData(Ref<IUserPrefs> userPrefs, std::string saveKey, T defaultValue)
        : _userPrefs(std::move(userPrefs)), _saveKey(std::move(saveKey)), _defaultValue(std::move(defaultValue)) {}

    explicit operator bool() const { return bool{_userPrefs}; }

    T Get() const { return _userPrefs->Get(_saveKey, _defaultValue); }
    void Set(const T& value) const { _userPrefs->Set(_saveKey, value); }
    bool Has() const { return _userPrefs->Has(_saveKey); }
    void Delete() const { _userPrefs->Delete(_saveKey); }

private:
    Ref<IUserPrefs> _userPrefs;
    std::string _saveKey;
    T _defaultValue{};
};

} // namespace VornGames::Savable
