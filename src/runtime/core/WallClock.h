#pragma once
// The date and time of day, in UTC and local time, as seconds since 1970-01-01 00:00 UTC.
// Tests set it and move it (a clock jump is a set); otherwise it follows the system clock.
#include <optional>

namespace rt {

class WallClock {
public:
    static double utcNow();
    static double localNow();  // utcNow plus the local offset

    // --- Tests ---
    static void set(double utcSeconds);
    static void advance(double seconds);
    static void setLocalOffset(double seconds);
    static void followSystem();  // forgets set time and offset

    static constexpr double kSecondsPerHour = 3600;
    // 1998-01-01 00:00 UTC: "long ago" for the advertising load times.
    static constexpr double k1998 = 883612800;

private:
    static inline std::optional<double> fixed_;
    static inline std::optional<double> offset_;
};

}  // namespace rt
