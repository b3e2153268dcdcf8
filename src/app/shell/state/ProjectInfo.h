#pragma once

#include "app/Prelude.h"

namespace App {

enum class ContextType { Boot, Main, Game };
DESCRIBE_ENUM(ContextType, Boot, Main, Game)

/// Which part of the game the player is in.
class ProjectInfo : public Object {
public:
    Event<> ContextChanged;
    /// Empty until the first scene has said.
    std::optional<App::ContextType> ContextType;

    /// Each scene's controller calls this as it starts. It raises the event even if the type is the same.
    void RefreshContext(App::ContextType contextType) {
        ContextType = contextType;
        ContextChanged.Raise();
    }
};

} // namespace App
