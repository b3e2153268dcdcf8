#pragma once

#include "ads_privacy/privacy/consents/Consent.h"
#include "backend/library/core/AsyncService.h"

namespace Halyx {

/// Reads and answers the player's consents. The static queries go by the last list that any instance received.
class Consents : public AsyncService {
public:
    using Answer = ConsentAnswer;

    enum class ErrorCode { NetworkError, InvalidParameters, OtherError };
    DESCRIBE_NESTED_ENUM(ErrorCode, NetworkError, InvalidParameters, OtherError)

    /// A feature that the player's age may rule out.
    enum class Fev {
        AccountMarketing,
        AccountReadable,
        ATT,
        Login3rdParty,
        PushMessages,
        MlExperiments,
        SocialSharing,
        Surveys,
        TextChat,
        TextInput,
        PersonalizedOffers
    };

    using SuccessCallback = Callback<const ConsentList&>;
    using ErrorCallback = Callback<ErrorCode, const std::string&>;

    struct Update {
        std::string id;
        std::string version;
        Answer answer = Answer::Yes;
        Consent::Values properties;
        std::string locale;
    };

    static bool IsFeatureEligible(Fev feature);
    static bool ShouldPromptForAgeCheck();
    static bool IsTcfConsentReady();
    static std::optional<Consent> GetTcfConsent();
    static bool IsPaymentServicesActApplicable();

    explicit Consents(Ref<Session> session) : AsyncService(std::move(session)) {}

    /// Falls back on the last list when the backend gives none. An empty locale is the device's.
    void GetConsents(const std::string& locale, SuccessCallback onSuccess, ErrorCallback onError);
    /// `onSuccess` gets the whole list as it then stands.
    void UpdateAnswer(const Update& update, SuccessCallback onSuccess, ErrorCallback onError);
    void SetPlayerAge(int age, SuccessCallback onSuccess, ErrorCallback onError);

protected:
    void OnMade() override;

private:
    void Deliver(const std::string& document, const SuccessCallback& onSuccess, const ErrorCallback& onError) const;

    std::string _playerId;
};

} // namespace Halyx
