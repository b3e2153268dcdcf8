#pragma once

#include "engine/Prelude.h"

namespace Main {

/// What one of the tutorial's dialogs says.
struct TutorialDialogData {
    std::string Header;
    std::string Description;

    DESCRIBE(TutorialDialogData, (), Header, Description)
};

} // namespace Main
