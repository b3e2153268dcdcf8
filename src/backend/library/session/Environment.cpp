#include "backend/library/session/Environment.h"

#include "backend/library/core/Application.h"
#include "engine/Prelude.h"
#include "engine/net/codecs/Base64.h"
#include "engine/net/codecs/WireJson.h"
#include "engine/platform/device/DeviceInfo.h"

namespace Halyx::Environment {
namespace {

Json DescribeDevice(const IdentitySessionParameters& parameters) {
    const DeviceInfo& device = System<DeviceInfo>();
    return {{"deviceType", device.model},
            {"os", device.osName},
            {"osVersion", device.osVersion},
            {"id", device.id},
            {"utcOffset", Clock::GetLocalOffset(Clock::GetUtcNow()).count()},
            {"locale", parameters.Locale.empty() ? device.locale : parameters.Locale}};
}

Json DescribeApp(const IdentitySessionParameters& parameters) {
    Json app{{"appId", parameters.ClientId},
             {"version", parameters.ClientVersion},
             {"distributionChannel", parameters.DistributionChannel},
             {"halyxSdkVersion", Application::Version},
             {"installationId", Application::GetInstallationId()}};
    if (!parameters.BuildId.empty())
        app["buildId"] = parameters.BuildId;
    if (!parameters.Definition.empty())
        app["definition"] = parameters.Definition;
    return app;
}

std::string Encode(const Json& json) {
    return Base64::Encode(WireJson::Write(json), Base64::Form::UrlPadded);
}

} // namespace

std::string EncodeAll(const IdentitySessionParameters& parameters) {
    return Encode({{"device", DescribeDevice(parameters)}, {"app", DescribeApp(parameters)}});
}

std::string EncodeApp(const IdentitySessionParameters& parameters) {
    return Encode(DescribeApp(parameters));
}

} // namespace Halyx::Environment
