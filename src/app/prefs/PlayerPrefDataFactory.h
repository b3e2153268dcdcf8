#pragma once

#include "app/prefs/ISavableDataFactory.h"

namespace VornGames::Savable {

/// Makes handles on the preferences that are bound in the injector.
class PlayerPrefDataFactory final : public Object, public ISavableDataFactory {
private:
    Ref<IUserPrefs> GetUserPrefs() const override { return _userPrefs; }

    Inject<IUserPrefs> _userPrefs{this};
};

} // namespace VornGames::Savable
