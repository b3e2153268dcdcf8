#pragma once

#include "engine/Prelude.h"
#include "engine/platform/device/DeviceInfo.h"

namespace VornGames::Framework::Common {

/// The player's language and country.
class ICultureInfo {
public:
    virtual ~ICultureInfo() = default;
    /// As in "en-US".
    virtual std::string GetName() const = 0;
};

/// The device's, as they were at launch.
class CultureInfoAdapter : public Object, public ICultureInfo {
public:
    std::string GetName() const override { return _name; }

private:
    std::string _name = System<DeviceInfo>().locale;
};

} // namespace VornGames::Framework::Common
