#pragma once

#include "app/Prelude.h"

namespace Loading {

/// What the loading screen tells the player while each step of the start-up runs, by the step's name; a server that
/// is slow to answer keeps one of these on the screen for seconds.
struct LoadingTexts : Asset {
    OrderedMap<std::string, std::string> Steps;
    /// For a step that has no text of its own.
    std::string Default;
    /// While the first scene loads beneath the screen.
    std::string Scene;

    const std::string& GetStepText(std::string_view stepName) const {
        const std::string* text = Steps.Find(stepName);
        return text ? *text : Default;
    }

    DESCRIBE(LoadingTexts, (Asset), Steps, Default, Scene)
};

} // namespace Loading
