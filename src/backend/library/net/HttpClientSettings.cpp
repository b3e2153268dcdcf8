#include "backend/library/net/HttpClientSettings.h"

namespace Halyx::Net {

HttpClientSettings HttpClientSettings::WithTimeout(double seconds) {
    HttpClientSettings settings = System<HalyxSettings>().DefaultHttpClientSettings;
    settings.Timeout = seconds;
    return settings;
}

} // namespace Halyx::Net
