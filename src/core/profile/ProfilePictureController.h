#pragma once

#include "core/Prelude.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace Core {

/// The parts of a profile picture, for the screen that shows it.
struct ProfilePictureController : Component {
    Ref<Image> AvatarImage;
    Ref<Engine::Button> Button;

    DESCRIBE(ProfilePictureController, (Component), AvatarImage, Button)
};

} // namespace Core
