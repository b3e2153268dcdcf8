#pragma once

#include "backend/library/net/HttpMessage.h"
#include "backend/library/session/IdentitySessionParameters.h"

namespace Halyx::Net::HalyxRequest {

/// Puts together a request for "<server>/<service>/<version>/apps/<app>/<endpoint>".
class Builder {
public:
    /// `endpoint` is taken as it is, slashes and all: encode the ids in it with `Url::EncodeSegment`.
    Builder(const IdentitySessionParameters& parameters, std::string service, std::string version,
            std::string endpoint);

    /// Leaves out "/apps/<app>".
    Builder& WithoutApp();
    Builder& SetBody(const Engine::Json& json);
    Builder& SetContent(HttpContent content);
    Builder& AddHeader(const std::string& name, const std::string& value);
    Builder& AddQueryParam(std::string name, std::string value);

    HttpRequest Build() const;

private:
    std::string _serviceUrl;
    std::string _appPath;
    std::string _endpoint;
    HttpHeaders _headers;
    std::optional<HttpContent> _body;
    Engine::Url::Parameters _query;
};

} // namespace Halyx::Net::HalyxRequest
