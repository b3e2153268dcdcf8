/*
 * Answers a configuration request with the configuration as URL-form Base64 of its JSON, plus a
 * signature.
 */
#include "engine/net/codecs/Base64.h"
#include "standins/backend/services/Accounts.h"
#include "standins/backend/services/Services.h"

namespace Standins::Backend {
namespace {

Response GetConfiguration(Call& call) {
    // The field only has to be present; its value does not affect the answer.
    if (!call.request.GetJson().contains("request"))
        throw Refusal(400, "\"request\" is missing");
    const std::string document =
        Engine::Base64::Encode(WireJson::Write(call.content.configuration), Engine::Base64::Form::Url);
    // The signature is made over the encoded text, so both fields must come from the same string.
    return Response::Of({{"configuration", document},
                         {"signature", Accounts::Sign(call, document)},
                         {"ruleMatchDetails", Json::array()}});
}

} // namespace

void AddConfigurationRoutes(Router& router) {
    router.Add("POST /configmaster/1/apps/{app}/config", GetConfiguration);
}

} // namespace Standins::Backend
