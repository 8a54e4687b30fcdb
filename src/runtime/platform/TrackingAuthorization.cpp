/*
 * Answers the tracking status from the value set at run time, and otherwise from the identity's
 * environment.
 */
#include "runtime/platform/TrackingAuthorization.h"

#include <optional>

#include "runtime/core/AppIdentity.h"

namespace rt {

namespace {

// Empty until setStatus is called; from then on the environment is no longer asked.
std::optional<TrackingStatus> gSet;

// Names must match exactly, including case; an unset or unknown value gives NotDetermined.
TrackingStatus fromEnvironment() {
    const char* s = AppIdentity::current().environment("TRACKING_STATUS");
    std::string v = s ? s : "";
    if (v == "Restricted") return TrackingStatus::Restricted;
    if (v == "Denied") return TrackingStatus::Denied;
    if (v == "Authorized") return TrackingStatus::Authorized;
    return TrackingStatus::NotDetermined;
}

}  // namespace

TrackingStatus TrackingAuthorization::status() { return gSet ? *gSet : fromEnvironment(); }

void TrackingAuthorization::setStatus(TrackingStatus status) { gSet = status; }

std::string TrackingAuthorization::name(TrackingStatus status) {
    switch (status) {
        case TrackingStatus::Restricted: return "Restricted";
        case TrackingStatus::Denied: return "Denied";
        case TrackingStatus::Authorized: return "Authorized";
        case TrackingStatus::NotDetermined: break;
    }
    // Also reached by a value outside the enumeration.
    return "NotDetermined";
}

}  // namespace rt
