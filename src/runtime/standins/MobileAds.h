#pragma once
// Stand-in for a phone advertising SDK: no such SDK exists on this platform, so this one serves
// house advertisements drawn by the runtime. It is initialised with a completion, takes test
// devices and an application volume, and runs every load after a latency, failing or finding
// no fill as its settings say, so that tests and players can try every path.
// Its events come from its own pump, never synchronously from the call that caused them; paid
// events come from a background thread, as a phone SDK's do.
#include <functional>
#include <string>
#include <vector>

#include "runtime/standins/AdTypes.h"

namespace rt::ads {

struct AdSdkSettings {
    double latencySeconds = 0.5;     // real seconds from a load to its answer
    double failureRate = 0;          // share of loads that fail with a network error
    double fill = 1;                 // share of the other loads that get an advertisement
    double closeDelaySeconds = 3;    // real seconds before a full-screen card can be closed

    // The identity's variables ADS_LATENCY, ADS_FAILURE, ADS_FILL and ADS_CLOSE_DELAY override
    // the defaults; a value that is not a number in range is logged and ignored.
    static AdSdkSettings fromEnvironment();
};

struct RecordedRequest {
    AdKind kind;
    std::string unitId;
    AdRequest request;
};

class MobileAds {
public:
    static void initialize(std::function<void()> onComplete);
    static bool isInitialized();
    static void setTestDeviceIds(std::vector<std::string> ids);
    static const std::vector<std::string>& testDeviceIds();
    // Full-screen advertisements stop the game clock while they show.
    static void setPauseAppDuringFullscreen(bool pause);
    static void setAppVolume(float volume);
    static float appVolume();

    static AdSdkSettings& settings();
    // Every load asked for, oldest first.
    static const std::vector<RecordedRequest>& requests();

    // --- Used by the advertisements ---
    static void record(AdKind kind, const std::string& unitId, const AdRequest& request);
    // Runs the action on the stand-in's pump after the delay in real seconds.
    static void later(double delaySeconds, std::function<void()> action);
    // The answer to a load that has waited its latency: none, or why it found nothing.
    static bool rollOutcome(AdError& error);
    static bool pausesAppDuringFullscreen();
    // Runs the event on a background thread; the event must own everything it touches.
    static void raiseOffMainLoop(std::function<void()> event);

    // Forgets everything (tests, process reset).
    static void reset();
};

}  // namespace rt::ads
