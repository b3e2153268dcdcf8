#pragma once

#include "ads_privacy/privacy/consents/Consents.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// Tells whether the payment services act applies to the player. It has nothing to ask them.
class PsaService : public Object {
public:
    bool IsPaymentServicesActApplicable() const { return Halyx::Consents::IsPaymentServicesActApplicable(); }
};

} // namespace VornGames::Framework::VornHalyx::Privacy
