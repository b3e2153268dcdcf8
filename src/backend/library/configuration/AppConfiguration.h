#pragma once

#include "backend/library/core/AsyncService.h"

namespace Halyx {

/// A rule of the backend that matched this player.
struct ManageRule {
    std::string Id;
    std::string Type;
};

/// Fetches the app's configuration document and checks that the backend has signed it.
class AppConfiguration : public AsyncService {
public:
    enum class ErrorCode { ErrorSignatureMismatch, ErrorOther, ErrorInvalidParameters, ErrorNetwork };
    DESCRIBE_NESTED_ENUM(ErrorCode, ErrorSignatureMismatch, ErrorOther, ErrorInvalidParameters, ErrorNetwork)

    struct ConfigurationDetails {
        /// JSON text.
        std::string Configuration;
        std::string Signature;
        std::vector<ManageRule> ManageRules;
    };

    using FetchDetailedSuccessCallback = Callback<const ConfigurationDetails&>;
    using ErrorCallback = Callback<ErrorCode, const std::string&>;

    explicit AppConfiguration(Ref<Session> session) : AsyncService(std::move(session)) {}

    void FetchDetailed(FetchDetailedSuccessCallback onSuccess, ErrorCallback onError);
};

} // namespace Halyx
