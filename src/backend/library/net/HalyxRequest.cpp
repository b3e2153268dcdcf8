#include "backend/library/net/HalyxRequest.h"

#include "engine/Prelude.h"

namespace Halyx::Net::HalyxRequest {
namespace {

struct RequestCounter : Object {
    int last = 0;
};

void RequireSet(const std::string& value, std::string_view what) {
    if (value.empty())
        throw std::invalid_argument(fmt::format("{} should be set", what));
}

} // namespace

Builder::Builder(const IdentitySessionParameters& parameters, std::string service, std::string version,
                 std::string endpoint)
    : _serviceUrl(fmt::format("{}/{}/{}", parameters.ServerUrl, service, version)),
      _appPath("/apps/" + Url::Encode(parameters.ClientId)),
      _endpoint(std::move(endpoint)) {
    RequireSet(service, "Service name");
    RequireSet(version, "Service version");
    RequireSet(_endpoint, "Endpoint name");
}

Builder& Builder::WithoutApp() {
    _appPath.clear();
    return *this;
}

Builder& Builder::SetBody(const Json& json) {
    return SetContent(HttpContent::FromJson(json));
}

Builder& Builder::SetContent(HttpContent content) {
    _body = std::move(content);
    return *this;
}

Builder& Builder::AddHeader(const std::string& name, const std::string& value) {
    _headers.Add(name, value);
    return *this;
}

Builder& Builder::AddQueryParam(std::string name, std::string value) {
    _query.emplace_back(std::move(name), std::move(value));
    return *this;
}

HttpRequest Builder::Build() const {
    HttpRequest request{++System<RequestCounter>().last, _serviceUrl + _appPath + "/" + _endpoint, _headers, _body};
    if (!_query.empty())
        request.Uri += "?" + Url::EncodeParameters(_query);
    if (_body && !_body->ContentType.empty() && !_headers.Contains("Content-Type"))
        request.Headers.Add("Content-Type", _body->ContentType);
    return request;
}

} // namespace Halyx::Net::HalyxRequest
