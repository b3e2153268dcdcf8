/*
 * Keeps the player's privacy choices in the preferences, under the IABTCF keys. A TcString is
 * spread over many entries by ListEntries, which serves both writing and clearing, so the two
 * cover the same keys. The getters read single entries or derive their data from the loaded
 * choices. A backup needs only the TC string and the record id, as the rest is worked out again.
 */
#include "standins/privacy/tcf/ConsentStore.h"

#include "engine/debug/DebugConsole.h"
#include "engine/net/codecs/Entropy.h"
#include "engine/net/codecs/WireJson.h"
#include "engine/platform/storage/Preferences.h"

#include <fmt/ranges.h>

namespace Standins {
namespace {

constexpr const char* TcStringKey = "IABTCF_TCString";
constexpr const char* AdditionalConsentKey = "IABTCF_AddtlConsent";
constexpr const char* RecordIdKey = "IABTCF_UserConsentRecordId";
// Not part of ListEntries, so neither saving choices nor clearing them changes it.
constexpr const char* GdprAppliesKey = "IABTCF_gdprApplies";

/// Version 2, with nobody consented to and nobody disclosed: there are no vendors outside the framework.
constexpr const char* NoAdditionalConsents = "2~~dv.";

/// A "0" or "1" for each id from 1 on.
std::string ToFlags(const std::set<int>& ids, int count) {
    // The ids 1 and 3 with a count of 4 give "1010". Ids above the count are left out.
    std::string flags;
    for (int id = 1; id <= count; ++id)
        flags += ids.contains(id) ? '1' : '0';
    return flags;
}

std::set<int> GetVendors(const TcString& choices) {
    return choices.HasVendorConsent() ? std::set{TcString::VendorId} : std::set<int>{};
}

// The JSON type of each value matters: Write stores strings as strings and the others as integers.
// The vendor lists end at VendorId, so the vendor's own flag is the last character.
Json ListEntries(const TcString& choices, const std::string& recordId) {
    return {{TcStringKey, choices.Encode()},
            {AdditionalConsentKey, NoAdditionalConsents},
            {RecordIdKey, recordId},
            {"IABTCF_CmpSdkID", TcString::CmpId},
            {"IABTCF_CmpSdkVersion", TcString::CmpVersion},
            {"IABTCF_PolicyVersion", TcString::PolicyVersion},
            {"IABTCF_PublisherCC", TcString::PublisherCountry},
            {"IABTCF_PurposeOneTreatment", 0},
            {"IABTCF_UseNonStandardTexts", 1},
            {"IABTCF_SpecialFeaturesOptIns", ToFlags({}, 12)},
            {"IABTCF_PurposeConsents", ToFlags(choices.purposes, TcString::PurposeCount)},
            {"IABTCF_PurposeLegitimateInterests", ToFlags({}, TcString::PurposeCount)},
            {"IABTCF_VendorConsents", ToFlags(GetVendors(choices), TcString::VendorId)},
            {"IABTCF_VendorLegitimateInterests", ToFlags({}, TcString::VendorId)}};
}

} // namespace

void ConsentStore::OnMade() {
    DebugPage page{"Privacy"};
    page.AddReadOnly("Purposes", [this]() -> std::string {
        const auto choices = Load();
        if (!choices)
            return "not chosen";
        // Choices with no purposes mean that everything was refused, which differs from never
        // having chosen. The purposes 1 and 3 are shown as "1 3".
        return choices->purposes.empty() ? "none" : fmt::to_string(fmt::join(choices->purposes, " "));
    });
    System<DebugConsole>().Add(this, std::move(page));
}

void ConsentStore::Save(const TcString& choices) {
    // Each save gets a new record id, whereas a restored backup keeps the id it was written with.
    Write(choices, Entropy::NewGuid());
}

void ConsentStore::Write(const TcString& choices, const std::string& recordId) {
    Preferences& preferences = System<Preferences>();
    // Held in a variable because items() only refers to the object; a temporary could be gone
    // before the loop begins.
    const Json entries = ListEntries(choices, recordId);
    for (const auto& [key, value] : entries.items()) {
        if (value.is_string())
            preferences.SetString(key, value);
        else
            preferences.SetInt(key, value);
    }
    // Flushed once, after the whole set, so that the entries go out together.
    preferences.Flush();
}

void ConsentStore::ClearData() {
    // Only the keys are used here, so empty choices and an empty id will do.
    const Json entries = ListEntries({}, {});
    for (const auto& entry : entries.items())
        System<Preferences>().Delete(entry.key());
}

std::string ConsentStore::ExportBackup() const {
    return Load() ? WireJson::Write({{TcStringKey, GetTcfString()}, {RecordIdKey, GetRecordUid()}}) : "";
}

void ConsentStore::ImportBackup(const std::string& backup) {
    // Writing comes last, so a backup that cannot be decoded leaves the stored choices as they
    // were. The missing TC string is thrown as a CodecError to share the handler, which logs it
    // and goes on.
    try {
        const Json json = WireJson::ParseObject(backup);
        const auto choices = TcString::Decode(WireJson::Text(json, TcStringKey));
        if (!choices)
            throw CodecError{"it holds no TC string"};
        Write(*choices, WireJson::Text(json, RecordIdKey));
    } catch (const CodecError& error) {
        Log::Warning("Cannot restore the backup of the privacy choices: {}", error.what());
    }
}

void ConsentStore::SetGdprApplies(bool applies) {
    System<Preferences>().SetInt(GdprAppliesKey, applies ? 1 : 0);
}

bool ConsentStore::GdprApplies() const {
    return System<Preferences>().GetInt(GdprAppliesKey) != 0;
}

std::string ConsentStore::GetTcfString() const {
    return System<Preferences>().GetString(TcStringKey);
}

std::string ConsentStore::GetAdditionalConsentsString() const {
    return System<Preferences>().GetString(AdditionalConsentKey);
}

std::string ConsentStore::GetRecordUid() const {
    return System<Preferences>().GetString(RecordIdKey);
}

Json ConsentStore::GetVersionData() const {
    return {
        {"cmpId", TcString::CmpId}, {"cmpVersion", TcString::CmpVersion}, {"policyVersion", TcString::PolicyVersion}};
}

Json ConsentStore::GetPurposesData() const {
    // Without stored choices a default TcString stands in, so callers get the same shape of object
    // either way.
    return {{"consents", Load().value_or(TcString{}).purposes}};
}

Json ConsentStore::GetPublisherData() const {
    return {{"countryCode", TcString::PublisherCountry}};
}

Json ConsentStore::GetVendorsData() const {
    return {{"consents", GetVendors(Load().value_or(TcString{}))}};
}

} // namespace Standins
