#pragma once

#include "ads_privacy/privacy/common/NativeDialogs.h"
#include "ads_privacy/privacy/consents/Consents.h"

namespace Halyx {

/// Shows the terms of service in the backend's words, and sends the player's acceptance. Letting go of it disposes it.
class TosDialog : public Object {
public:
    static constexpr const char* TosId = "tos";
    static constexpr const char* TosButtonLinkSectionId = "button-tos";

    enum class TosState { TosStateUnknown, TosStateNotAccepted, TosStateAccepted };

    enum class ErrorCode { NetworkError, OtherError };
    DESCRIBE_NESTED_ENUM(ErrorCode, NetworkError, OtherError)

    TosDialog(Ref<Session> session, std::string locale, Ref<NativeDialogs> dialogs)
        : _consents(Make<Consents>(std::move(session))), _locale(std::move(locale)), _dialogs(std::move(dialogs)) {}

    /// Reads the terms, and whether they have been accepted. Fails with `HalyxException<ErrorCode>`.
    Task<TosState> InitializeAsync();
    /// Not accepted means that the player went to read them.
    Task<TosState> ShowAsync();
    TosState GetTosState() const;

private:
    struct TosIdentifiers {
        std::string Title;
        std::string Body;
        std::string ButtonTos;
        std::string UrlTos;
        std::string ButtonAccept;
        std::string Version;
        Consents::Answer Answer;
    };

    static std::optional<TosIdentifiers> ReadTerms(const ConsentList& consents);
    Task<> Accept();

    Owned<Consents> _consents;
    std::string _locale;
    Ref<NativeDialogs> _dialogs;
    std::optional<TosIdentifiers> _terms;
};

} // namespace Halyx
