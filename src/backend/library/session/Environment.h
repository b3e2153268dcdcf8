#pragma once

#include "backend/library/session/IdentitySessionParameters.h"

/// How the library describes its surroundings to the backend, as Base64 of JSON.
namespace Halyx::Environment {

/// The device and the app: what a session request signs.
std::string EncodeAll(const IdentitySessionParameters& parameters);
/// The app alone: what every other request carries in a header.
std::string EncodeApp(const IdentitySessionParameters& parameters);

} // namespace Halyx::Environment
