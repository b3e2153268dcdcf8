#pragma once

namespace VornGames::Framework::Support {

/// The player's way to reach us.
class ISupportProvider {
public:
    virtual ~ISupportProvider() = default;

    /// Opens the mail program on a request that says who and where it comes from.
    virtual void OpenSupportEmail() = 0;
};

} // namespace VornGames::Framework::Support
