#pragma once

#include "ads_privacy/privacy/tcf/library/Inspector.h"
#include "standins/privacy/tcf/TcString.h"

namespace Standins {

/// Keeps the player's TCF choices in the preferences, under the keys at which the IAB tells ad SDKs to look.
class ConsentStore : public Object, public Qelmo::Halyx::TcfConsent::Inspector {
public:
    /// Nothing until the player has chosen.
    std::optional<TcString> Load() const { return TcString::Decode(GetTcfString()); }
    void Save(const TcString& choices);
    void SetGdprApplies(bool applies);

    std::string GetTcfString() const override;
    std::string GetAdditionalConsentsString() const override;
    std::string ExportBackup() const override;
    /// One that cannot be read is passed over with a warning.
    void ImportBackup(const std::string& backup) override;
    void ClearData() override;

    bool GdprApplies() const override;
    std::string GetRecordUid() const override;
    Json GetVersionData() const override;
    Json GetPurposesData() const override;
    Json GetPublisherData() const override;
    Json GetVendorsData() const override;
    std::vector<int> GetAdditionalConsentsData() const override { return {}; }

protected:
    void OnMade() override;

private:
    void Write(const TcString& choices, const std::string& recordId);
};

} // namespace Standins
