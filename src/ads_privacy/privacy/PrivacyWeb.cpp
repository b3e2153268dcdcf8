/*
 * Composes the address of the privacy page from the session, the language and the caller's
 * arguments, and opens it in the browser. Both ways of opening go through `BuildURL`; `Open`
 * passes an empty base, which selects the session's server.
 */
#include "ads_privacy/privacy/PrivacyWeb.h"

#include "ads_privacy/privacy/common/Locale.h"
#include "backend/library/core/Browser.h"

namespace Halyx::PrivacyWeb {

std::string BuildURL(const Session& session, const std::string& locale, const std::string& baseUrl,
                     const Url::Parameters& args) {
    Url::Parameters query;
    // Without a token the parameter is left out, not sent empty.
    if (const std::string& token = session.GetAccessTokenString(); !token.empty())
        query.emplace_back("token", token);
    query.emplace_back("appId", session.GetParams().ClientId);
    if (const std::string chosen = Locale::OrDevice(locale); !chosen.empty())
        query.emplace_back("locale", chosen);
    // Appended without looking for duplicates: an argument named "locale" is added beside the one
    // above and does not replace it.
    query.insert(query.end(), args.begin(), args.end());
    return fmt::format("{}/privacyweb/index.html?{}", baseUrl.empty() ? session.GetParams().ServerUrl : baseUrl,
                       Url::EncodeParameters(query));
}

void Open(const Session& session, const std::string& locale, const Url::Parameters& args) {
    OpenCustom(session, locale, {}, args);
}

void OpenCustom(const Session& session, const std::string& locale, const std::string& baseUrl,
                const Url::Parameters& args) {
    Browser::Open(BuildURL(session, locale, baseUrl, args));
}

} // namespace Halyx::PrivacyWeb
