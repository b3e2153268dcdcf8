#pragma once

#include "framework/container/DiContainer.h"

namespace VornGames::Framework::VornHalyx::Privacy::PrivacyInstaller {

/// Binds the privacy services. The platform supplies `Halyx::NativeDialogs`, the consent library's `Interop` and
/// `Inspector`, and the presenters.
void Install(DiContainer& container);

} // namespace VornGames::Framework::VornHalyx::Privacy::PrivacyInstaller
