#include "runtime/standins/MobileAds.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/core/AppIdentity.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Time.h"
#include "runtime/platform/Worker.h"
#include "runtime/standins/AdSdkPump.h"

namespace rt::ads {

namespace {
struct State {
    bool initialized = false;
    bool pauseDuringFullscreen = false;
    float volume = 1;
    std::vector<std::string> testDevices;
    std::vector<RecordedRequest> requests;
    AdSdkSettings settings = AdSdkSettings::fromEnvironment();
};

State& state() {
    static State s;
    return s;
}

void readSetting(std::string_view name, double low, double high, double& out) {
    const AppIdentity& identity = AppIdentity::current();
    const char* text = identity.environment(name);
    if (!text || !*text) return;
    char* end = nullptr;
    double v = std::strtod(text, &end);
    // The text must be a number to its last character, so 0.5s is refused. The range test is
    // negated as a whole so that NaN, which fails both comparisons, is refused too.
    if (*end != '\0' || !(v >= low && v <= high)) {
        Log::warning(identity.environmentName(name) + " must be a number from " + std::to_string(low) + " to " +
                     std::to_string(high) + "; ignored");
        return;
    }
    out = v;
}
}  // namespace

AdSdkSettings AdSdkSettings::fromEnvironment() {
    AdSdkSettings s;
    readSetting("ADS_LATENCY", 0, 600, s.latencySeconds);
    readSetting("ADS_FAILURE", 0, 1, s.failureRate);
    readSetting("ADS_FILL", 0, 1, s.fill);
    readSetting("ADS_CLOSE_DELAY", 0, 60, s.closeDelaySeconds);
    return s;
}

void MobileAds::initialize(std::function<void()> onComplete) {
    state().initialized = true;
    // isInitialized is already true here; the completion follows from the pump.
    later(0, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

bool MobileAds::isInitialized() { return state().initialized; }
void MobileAds::setTestDeviceIds(std::vector<std::string> ids) { state().testDevices = std::move(ids); }
const std::vector<std::string>& MobileAds::testDeviceIds() { return state().testDevices; }
void MobileAds::setPauseAppDuringFullscreen(bool pause) { state().pauseDuringFullscreen = pause; }
bool MobileAds::pausesAppDuringFullscreen() { return state().pauseDuringFullscreen; }
void MobileAds::setAppVolume(float volume) { state().volume = volume; }
float MobileAds::appVolume() { return state().volume; }
AdSdkSettings& MobileAds::settings() { return state().settings; }
const std::vector<RecordedRequest>& MobileAds::requests() { return state().requests; }

void MobileAds::record(AdKind kind, const std::string& unitId, const AdRequest& request) {
    state().requests.push_back({kind, unitId, request});
}

void MobileAds::later(double delaySeconds, std::function<void()> action) {
    AdSdkPump::obtain().add(Time::realtimeSinceStartup() + delaySeconds, std::move(action));
}

void MobileAds::raiseOffMainLoop(std::function<void()> event) {
    rt::Worker::start([event = std::move(event)](rt::Worker::Context&) { event(); });
}

bool MobileAds::rollOutcome(AdError& error) {
    const AdSdkSettings& s = state().settings;
    // Fill applies to the loads that did not fail: a failure rate of 0.2 and a fill of 0.5 give
    // about 20% network errors, 40% no fill and 40% ads. At the defaults no random number is
    // drawn.
    if (s.failureRate > 0 && Random::unit() < s.failureRate) {
        error = {2, "Network error"};
        return false;
    }
    if (s.fill < 1 && Random::unit() >= s.fill) {
        error = {3, "No fill"};
        return false;
    }
    return true;
}

void MobileAds::reset() {
    AdSdkPump::discardPending();
    // Building a new State reads the environment again, so changes made through settings() are
    // lost.
    state() = State{};
}

}  // namespace rt::ads
