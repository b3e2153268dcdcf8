#include "backend/library/net/HttpLog.h"

#include "backend/library/core/Logger.h"

#include <boost/algorithm/string/predicate.hpp>

namespace Halyx::Net::HttpLog {
namespace {

constexpr Logger Out{"HttpClient"};
constexpr const char* Mask = "***";

bool IsSecret(std::string_view name) {
    return std::ranges::any_of(std::array{"token", "credentials", "signature", "cookie"}, [&](const char* ending) {
        return boost::iends_with(name, ending, std::locale::classic());
    });
}

std::string MaskUrl(const std::string& url) {
    const std::size_t mark = url.find('?');
    if (mark == std::string::npos)
        return url;
    Url::Parameters parameters = Url::DecodeParameters(url.substr(mark + 1));
    for (auto& [name, value] : parameters)
        value = IsSecret(name) ? "masked" : value;
    return url.substr(0, mark + 1) + Url::EncodeParameters(parameters);
}

void MaskMembers(Json& json) {
    if (!json.is_structured())
        return;
    for (auto& member : json.items()) {
        if (IsSecret(member.key()))
            member.value() = Mask;
        else
            MaskMembers(member.value());
    }
}

/// What is not JSON cannot be searched for tokens, so only its size is told.
std::string MaskBody(const std::string& body) {
    try {
        Json json = WireJson::Parse(body);
        MaskMembers(json);
        return WireJson::Write(json);
    } catch (const CodecError&) {
        return fmt::format("[{} bytes]", body.size());
    }
}

void WriteHeaders(int requestId, const HttpHeaders& headers) {
    for (const auto& [name, value] : headers.GetAll())
        Out.Info("Request (ID: {}) Header: {} : {}", requestId, name, IsSecret(name) ? Mask : value);
}

} // namespace

void WriteRequest(const HttpRequest& request, const HttpClientSettings& settings) {
    if (!settings.Log)
        return;
    Out.Info("Request (ID: {}) URL: {}", request.RequestId, MaskUrl(request.Uri));
    if (settings.LogHeaders)
        WriteHeaders(request.RequestId, request.Headers);
    if (settings.LogRequestBody)
        Out.Info("Request (ID: {}) Body: {}", request.RequestId,
                 request.Body ? MaskBody(request.Body->Bytes) : "[None]");
}

void WriteResponse(const HttpRequest& request, const HttpResponse& response, const HttpClientSettings& settings) {
    if (!settings.Log)
        return;
    Out.Info("Response (ID: {}) Status: {} Content: {}", request.RequestId, response.StatusCode,
             MaskBody(response.Body));
    if (settings.LogHeaders)
        WriteHeaders(request.RequestId, response.Headers);
}

} // namespace Halyx::Net::HttpLog
