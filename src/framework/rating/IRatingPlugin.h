#pragma once

#include <string>

namespace VornGames::Framework::Rating {

/// The platform's way of asking for a rating.
class IRatingPlugin {
public:
    struct Conditions {
        bool requiresInternet = false;
        /// After the player has put it off.
        int postponeCooldownSeconds = 0;
    };

    struct Texts {
        std::string title;
        std::string message;
        std::string rateButton;
        std::string postponeButton;
    };

    /// Where the rate button leads.
    std::string storePage;

    virtual ~IRatingPlugin() = default;

    virtual void Initialize(Conditions conditions, Texts texts) = 0;
    /// False if its conditions are not met.
    virtual bool Show() = 0;
    virtual void ForceShow() = 0;
};

} // namespace VornGames::Framework::Rating
