/*
 * Reads the system clock unless a set time replaces it, and adds a set offset or the system zone's
 * own for local time.
 */
#include "runtime/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace rt {

namespace {
double systemUtc() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double systemOffset(double utc) {
    std::time_t t = static_cast<std::time_t>(utc);
    std::tm local{};
    std::tm gmt{};
    localtime_r(&t, &local);
    gmtime_r(&t, &gmt);
    // mktime reads both as local time, so their difference is the offset, 3600 for one hour ahead.
    // Sharing the daylight flag keeps summer time in it.
    gmt.tm_isdst = local.tm_isdst;
    return std::difftime(std::mktime(&local), std::mktime(&gmt));
}
}  // namespace

double WallClock::utcNow() { return fixed_ ? *fixed_ : systemUtc(); }

double WallClock::localNow() {
    double utc = utcNow();
    return utc + (offset_ ? *offset_ : systemOffset(utc));
}

void WallClock::set(double utcSeconds) { fixed_ = utcSeconds; }
// Also stops a clock that was following the system, fixing it at now plus seconds.
void WallClock::advance(double seconds) { fixed_ = utcNow() + seconds; }
void WallClock::setLocalOffset(double seconds) { offset_ = seconds; }

void WallClock::followSystem() {
    fixed_.reset();
    offset_.reset();
}

}  // namespace rt
