#include "backend/library/net/EngineHttpClient.h"

#include "backend/library/net/HttpLog.h"
#include "backend/library/net/HttpRateLimiterAddon.h"
#include "engine/net/Web.h"

namespace Halyx::Net {
namespace {

const char* GetVerb(HttpMethod method) {
    switch (method) {
    case HttpMethod::Create: return "CREATE";
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Delete: return "DELETE";
    }
    throw std::invalid_argument("Undefined http method");
}

HttpResponse ToHttpResponse(WebResponse answer) {
    HttpResponse response{.StatusCode = answer.status, .Body = std::move(answer.body)};
    for (const auto& [name, value] : answer.headers)
        response.Headers.Add(name, value);
    return response;
}

} // namespace

Task<HttpResponse> EngineHttpClient::SendAsync(HttpMethod method, HttpRequest request, HttpClientSettings settings,
                                               CancellationToken token) {
    System<HttpRateLimiterAddon>().ProcessRequest(request);
    HttpLog::WriteRequest(request, settings);
    try {
        const HttpResponse response =
            ToHttpResponse(co_await Web::Send({.method = GetVerb(method),
                                               .url = request.Uri,
                                               .headers = request.Headers.GetAll(),
                                               .body = request.Body ? request.Body->Bytes : "",
                                               .timeout = std::ceil(settings.Timeout)},
                                              token));
        System<HttpRateLimiterAddon>().ProcessResponse(request, response);
        HttpLog::WriteResponse(request, response, settings);
        co_return response;
    } catch (const WebError& error) {
        throw NetworkErrorException(error.what());
    }
}

} // namespace Halyx::Net
