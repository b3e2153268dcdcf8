#pragma once

#include "ads_privacy/privacy/tracking/TrackingAuthorization.h"
#include "engine/Prelude.h"

namespace VornGames::Framework::VornHalyx::Privacy {

/// Where the system's tracking prompt would be shown, on a platform that has one.
class AppTrackingTransparencyService : public Object {
public:
    using Status = Halyx::TrackingAuthorization::Status;

    Status GetTrackingStatus() const { return Halyx::TrackingAuthorization::GetStatus(); }
    Task<Status> StartAsync() { return Task<Status>::Completed(GetTrackingStatus()); }
};

} // namespace VornGames::Framework::VornHalyx::Privacy
