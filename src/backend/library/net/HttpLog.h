#pragma once

#include "backend/library/net/HttpClientSettings.h"
#include "backend/library/net/HttpMessage.h"

/// Logs requests and responses as far as the settings ask, without their secrets.
namespace Halyx::Net::HttpLog {

void WriteRequest(const HttpRequest& request, const HttpClientSettings& settings);
void WriteResponse(const HttpRequest& request, const HttpResponse& response, const HttpClientSettings& settings);

} // namespace Halyx::Net::HttpLog
