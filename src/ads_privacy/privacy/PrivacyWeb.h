#pragma once

#include "backend/library/session/Session.h"

namespace Halyx::PrivacyWeb {

/// The address of the backend's privacy page for this player. An empty `locale` is the device's, an empty `baseUrl`
/// the session's server.
std::string BuildURL(const Session& session, const std::string& locale, const std::string& baseUrl = {},
                     const Url::Parameters& args = {});

void Open(const Session& session, const std::string& locale, const Url::Parameters& args = {});
void OpenCustom(const Session& session, const std::string& locale, const std::string& baseUrl,
                const Url::Parameters& args = {});

} // namespace Halyx::PrivacyWeb
