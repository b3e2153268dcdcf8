#pragma once

namespace VornGames::Framework::Rating {

/// Decides when to ask the player to rate the game.
class IRatingProvider {
public:
    virtual ~IRatingProvider() = default;

    virtual bool IsReady() const = 0;
    /// Whether the next happy moment brings the very first prompt.
    virtual bool WillShowFirstRating() const = 0;
    /// Reports a moment at which a prompt would fit. True if one was shown.
    virtual bool OnReadyToShowRating(bool isPlayerHappy) = 0;
    /// Shows the prompt whatever the counters say, and leaves them alone.
    virtual void ForceShow() = 0;
};

} // namespace VornGames::Framework::Rating
