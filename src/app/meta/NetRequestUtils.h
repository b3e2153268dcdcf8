#pragma once

#include "framework/utilities/WWWUtils.h"

namespace App {

/// Everyday requests, ready for `Web::Send`, and their answers: the framework's helper, under the name that the
/// game's own code knows it by.
namespace NetRequestUtils = VornGames::Framework::Common::WWWUtils;

} // namespace App
