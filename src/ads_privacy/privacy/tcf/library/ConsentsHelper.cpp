/*
 * Keeps the device's consent data and its backend backup in step. `InitializeAsync` requests the
 * consents, and the switches and the backup are then read through the static `Consents` getters.
 * `SyncTcfDataAsync` compares the creation times inside the two TC strings and imports, uploads or
 * leaves things alone. Backend errors of the consents type end in a warning, so callers cannot
 * tell them from success.
 */
#include "ads_privacy/privacy/tcf/library/ConsentsHelper.h"

#include "ads_privacy/privacy/tcf/library/ConsentLog.h"
#include "backend/HalyxException.h"

#include <boost/algorithm/string/predicate.hpp>

namespace Qelmo::Halyx::TcfConsent {
namespace {

using ::Halyx::ConsentList;
using ::Halyx::Consents;
using VornGames::Framework::VornHalyx::CallAsync;
using ConsentsError = VornGames::Framework::VornHalyx::HalyxException<Consents::ErrorCode>;

constexpr const char* DataKey = "tcdata";
constexpr const char* StringKey = "tcstring";
constexpr const char* AdditionalConsentsKey = "addtlconsents";

} // namespace

UtcTime ConsentsHelper::GetCreationTime(std::string_view tcString) {
    // Six bits a character: one for the version, then six for tenths of a second.
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    constexpr std::size_t Digits = 6;
    // Needs the version character and all six digits, so at least seven characters; anything
    // shorter counts as no string.
    if (tcString.size() <= Digits)
        return {};
    std::int64_t tenths = 0;
    // The version character is skipped. For `CAAAABA` the digits are `AAAABA`: B is 1, and the A
    // after it adds 0, so 1 * 64 + 0 = 64 tenths, or 6400 ms after the epoch.
    for (const char digit : tcString.substr(1, Digits)) {
        const std::size_t value = Alphabet.find(digit);
        tenths = tenths * 64 + (value == std::string_view::npos ? -1 : static_cast<std::int64_t>(value));
    }
    return UtcTime{std::chrono::milliseconds{tenths * 100}};
}

bool ConsentsHelper::ReadSwitch(std::string_view name) {
    const auto consent = Consents::GetTcfConsent();
    // Case is ignored, so `True` switches on. A missing consent, a missing property or a value
    // such as `1` reads as off.
    return consent && boost::iequals(consent->AnswerProperties.GetOr(name, ""), "true");
}

Task<> ConsentsHelper::InitializeAsync() {
    if (Consents::IsTcfConsentReady())
        co_return;
    ConsentLog::Info("Initializing Halyx consents helper.");
    try {
        co_await CallAsync<ConsentList>(
            [this](auto onSuccess, auto onError) { _consents->GetConsents("", onSuccess, onError); });
        ConsentLog::Info("Successfully initialized Halyx consents helper.");
    } catch (const ConsentsError& error) {
        ConsentLog::Warn(fmt::format("Failed to initialize Halyx consents helper: {}", error.what()));
    }
}

Task<> ConsentsHelper::SyncTcfDataAsync() {
    if (!Consents::IsTcfConsentReady())
        co_return ConsentLog::Warn("Failed to synchronize TCF consents data with Halyx consents data because class has "
                                   "already been disposed.");
    ConsentLog::Info("Synchronizing TCF consents data with Halyx consents data.");
    const auto consent = Consents::GetTcfConsent();
    if (!consent)
        co_return;

    const auto& backup = consent->AnswerProperties;
    const UtcTime deviceTime = GetCreationTime(_inspector->GetTcfString());
    // On a new device the device time is the epoch, so a backup with a later time wins. Equal
    // times go on to the checks below. A newer backup without data changes nothing, and is not
    // overwritten.
    if (GetCreationTime(backup.GetOr(StringKey, "")) > deviceTime) {
        if (const std::string data = backup.GetOr(DataKey, ""); !data.empty()) {
            ConsentLog::Info("Synchronizing TCF consents data and restoring backup from Halyx consents data.");
            _inspector->ImportBackup(data);
        }
    } else if (deviceTime == UtcTime{}) {
        ConsentLog::Info("Synchronization of TCF consents data skipped because there is no TCF data on the device.");
    } else if (MatchesDevice(backup)) {
        ConsentLog::Info("Synchronization of TCF consents data skipped because both the TCF string and non-TCF "
                         "consents are the same as the ones in the Halyx backend.");
    } else {
        ConsentLog::Info("Synchronizing TCF consents data and uploading backup to Halyx backend.");
        co_await UploadBackup(consent->Version);
    }
}

bool ConsentsHelper::MatchesDevice(const ::Halyx::Consent::Values& backup) const {
    // The additional consents are a string of their own, so they are compared too: with equal TC
    // strings, a change in them alone still leads to an upload.
    return backup.GetOr(StringKey, "") == _inspector->GetTcfString() &&
           backup.GetOr(AdditionalConsentsKey, "") == _inspector->GetAdditionalConsentsString();
}

Task<> ConsentsHelper::UploadBackup(std::string version) {
    ConsentLog::Info("Uploading TCF consents backup to Halyx backend.");
    Consents::Update update{.id = "tcf",
                            .version = std::move(version),
                            .properties = {{DataKey, _inspector->ExportBackup()},
                                           {StringKey, _inspector->GetTcfString()},
                                           {AdditionalConsentsKey, _inspector->GetAdditionalConsentsString()}}};
    // A dropped property reads as an empty string in `MatchesDevice`, so it still equals the empty
    // one on the device.
    update.properties.RemoveIf([](const auto& property) { return property.second.empty(); });
    try {
        co_await CallAsync<ConsentList>(
            [&](auto onSuccess, auto onError) { _consents->UpdateAnswer(update, onSuccess, onError); });
        ConsentLog::Info("Successfully uploaded TCF consents backup to Halyx backend.");
    } catch (const ConsentsError& error) {
        ConsentLog::Warn(fmt::format("Failed to upload TCF consents backup to Halyx backend: {}", error.what()));
    }
}

} // namespace Qelmo::Halyx::TcfConsent
