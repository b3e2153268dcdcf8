#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework::Support {

/// Put in a label, it opens the web page that a tapped `<link>` names.
class CustomLinkHandler : public Component {
public:
    void Awake() override;

private:
    DESCRIBE(CustomLinkHandler, (Component))
};

} // namespace VornGames::Framework::Support
