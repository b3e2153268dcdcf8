#pragma once

namespace Halyx::TrackingAuthorization {

/// Whether the system lets the game track the player for advertising.
enum class Status { NotDetermined, Restricted, Denied, Authorized };

/// Whether the system has a prompt for it. This one has none, and allows it.
constexpr bool IsAvailable() {
    return false;
}

constexpr Status GetStatus() {
    return Status::Authorized;
}

} // namespace Halyx::TrackingAuthorization
