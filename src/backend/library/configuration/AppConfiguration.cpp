/*
 * Requests the configuration for the session's match variables and hands it over only if its
 * signature fits the client secret. Failures of the request, the status, the parsing and the
 * signature each reach the error callback with a code. Verification works on the encoded text as
 * received, and decoding comes after it.
 */
#include "backend/library/configuration/AppConfiguration.h"

#include "backend/library/core/Security.h"
#include "backend/library/session/Session.h"
#include "engine/net/codecs/Base64.h"

namespace Halyx {
namespace {

using enum AppConfiguration::ErrorCode;

constexpr Logger Out{"AppConfiguration"};

/// Nothing when the signature does not match. Throws `CodecError`.
std::optional<AppConfiguration::ConfigurationDetails> ReadDetails(const std::string& body, const std::string& secret) {
    const Json json = WireJson::ParseObject(body);
    const std::string encoded = WireJson::Text(json, "configuration");
    const std::string signature = WireJson::Text(json, "signature");
    // The signature covers the Base64 text, not the JSON inside it, so this has to come before
    // decoding.
    if (!Security::IsValidSignature(signature, secret, encoded))
        return std::nullopt;

    AppConfiguration::ConfigurationDetails details{Base64::Decode(encoded), signature};
    for (const Json& rule : WireJson::Elements(json, "ruleMatchDetails"))
        details.ManageRules.push_back({WireJson::Text(rule, "id"), WireJson::Text(rule, "type")});
    return details;
}

} // namespace

void AppConfiguration::FetchDetailed(FetchDetailedSuccessCallback onSuccess, ErrorCallback onError) {
    Require(onSuccess, "onSuccess");
    if (!CheckSession(Out, Require(onError, "onError"), ErrorOther))
        return;

    // Copies the callbacks and the secret, because the response arrives after this method has
    // returned. The handler uses nothing of the service itself.
    const auto onResponse = [=, secret = GetSession().GetParams().ClientSecret](const HttpResponse& response) {
        const int status = response.StatusCode;
        // A 404 gives `ErrorInvalidParameters`, while 401 and 500 give `ErrorOther`. So does a
        // 204, as only 200 is expected to carry a configuration.
        if (status != 200)
            return onError(status / 100 == 4 && status != 401 ? ErrorInvalidParameters : ErrorOther, response.Body);
        try {
            // An empty result means a wrong signature; a malformed body throws instead and ends up
            // in the handler below.
            if (const auto details = ReadDetails(response.Body, secret))
                onSuccess(*details);
            else
                onError(ErrorSignatureMismatch, "Signature didn't match");
        } catch (const CodecError& error) {
            Out.Warning("Parsing configuration failed: {}", error.what());
            onError(ErrorOther, "Parse error");
        }
    };
    // The code is bound in advance, so a request that fails without a response supplies only the
    // message.
    HttpPost(GetSession(),
             NewRequest("configmaster", "1", "config").SetBody({{"request", GetSession().GetMatchVariables()}}).Build(),
             onResponse, std::bind_front(onError, ErrorNetwork));
}

} // namespace Halyx
