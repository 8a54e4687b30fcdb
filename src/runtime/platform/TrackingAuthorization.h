#pragma once
// Stand-in for the system's question whether the user allows tracking: it answers the status it
// is set to (not determined unless told otherwise, or the identity's TRACKING_STATUS variable
// names another).
#include <string>

namespace rt {

enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };

class TrackingAuthorization {
public:
    static TrackingStatus status();
    static void setStatus(TrackingStatus status);
    static std::string name(TrackingStatus status);
};

}  // namespace rt
