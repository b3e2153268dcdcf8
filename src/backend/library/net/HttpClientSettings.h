#pragma once

#include "engine/Prelude.h"

namespace Halyx::Net {

/// How a request is sent and logged. Tokens are masked in whatever is logged.
struct HttpClientSettings {
    bool Log = false;
    bool LogHeaders = false;
    bool LogRequestBody = true;
    double Timeout = 30; ///< seconds

    /// Copies of the default settings.
    static HttpClientSettings WithTimeout(double seconds);
};

/// `System<HalyxSettings>()`.
struct HalyxSettings : Object {
    HttpClientSettings DefaultHttpClientSettings;
};

} // namespace Halyx::Net
