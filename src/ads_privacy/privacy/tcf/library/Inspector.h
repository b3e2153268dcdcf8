#pragma once

#include "engine/Prelude.h"

namespace Qelmo::Halyx::TcfConsent {

/// The consent data that the platform's consent manager keeps on the device.
class Inspector {
public:
    virtual ~Inspector() = default;

    /// Both are empty until the player has chosen.
    virtual std::string GetTcfString() const = 0;
    virtual std::string GetAdditionalConsentsString() const = 0;

    /// In a form of the platform's own.
    virtual std::string ExportBackup() const = 0;
    virtual void ImportBackup(const std::string& backup) = 0;
    virtual void ClearData() = 0;

    virtual bool GdprApplies() const = 0;
    virtual std::string GetRecordUid() const = 0;
    virtual Json GetVersionData() const = 0;
    virtual Json GetPurposesData() const = 0;
    virtual Json GetPublisherData() const = 0;
    virtual Json GetVendorsData() const = 0;
    virtual std::vector<int> GetAdditionalConsentsData() const = 0;
};

} // namespace Qelmo::Halyx::TcfConsent
