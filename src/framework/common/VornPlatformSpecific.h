#pragma once

#include "engine/data/Describe.h"

#include <string>

namespace VornGames::Framework::Common {

enum class RuntimePlatform { IPhonePlayer = 8, Android = 11 };
DESCRIBE_ENUM(RuntimePlatform, IPhonePlayer, Android)

/// The phone that the game is built for, and that the desktop stands in for.
inline constexpr RuntimePlatform CurrentPlatform = RuntimePlatform::Android;

/// A setting that differs between the two kinds of phone.
template <class T>
struct VornPlatformSpecific {
    T iOS{};
    T android{};

    const T& GetValue() const { return CurrentPlatform == RuntimePlatform::Android ? android : iOS; }
    void SetValue(T value, RuntimePlatform platform) {
        (platform == RuntimePlatform::IPhonePlayer ? iOS : android) = std::move(value);
    }

    bool operator==(const VornPlatformSpecific&) const = default;

    DESCRIBE(VornPlatformSpecific, (), iOS, android)
};

using VornPlatformSpecificString = VornPlatformSpecific<std::string>;
using VornPlatformSpecificInt = VornPlatformSpecific<int>;

} // namespace VornGames::Framework::Common
