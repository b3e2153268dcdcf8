#pragma once

#include "engine/base/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Hands links to the player's browser and mail program; `System<UrlOpener>()`.
class UrlOpener : public Object {
public:
    /// Opens a web page. Links come from servers and from texts, so anything but https, and http to this machine, is
    /// refused, with a warning and false.
    bool Open(std::string_view url);
    /// Starts a mail. The link is built here, so that no part of it can add recipients or attachments.
    bool OpenMail(std::string_view address, std::string_view subject = {}, std::string_view body = {});

    /// The links that would have been opened while `launchesPrograms` was off, oldest first.
    const std::vector<std::string>& GetRecorded() const { return _recorded; }

    /// Off in tests and playtests.
    bool launchesPrograms = false;

private:
    bool Launch(std::string link);

    std::vector<std::string> _recorded;
};

} // namespace Engine
