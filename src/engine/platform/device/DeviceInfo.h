#pragma once

#include "engine/base/Object.h"

#include <string>
#include <string_view>

namespace Engine {

/// What the game is running on; `System<DeviceInfo>()`. Tests and playtests keep the defaults, so that they behave
/// the same on every machine.
class DeviceInfo : public Object {
public:
    std::string model = "Desktop";
    std::string osName = "Linux";
    std::string osVersion = "1.0";
    /// Language and country, as in "en-US".
    std::string locale = "en-US";
    /// Made up for each data folder: it says nothing about the machine or its owner.
    std::string id = "00000000-0000-0000-0000-000000000000";
    /// Empty where the platform has none, as a desktop does.
    std::string advertisingId;

    /// Fills in all but `id` from this machine.
    void Detect();
    /// Takes the language and country from a name such as "pt_BR.UTF-8"; ignores one that names no language.
    void SetSystemLocale(std::string_view name);

    /// "en".
    std::string GetLanguage() const;
    /// "US", or empty when the locale names no country.
    std::string GetCountry() const;
};

} // namespace Engine
