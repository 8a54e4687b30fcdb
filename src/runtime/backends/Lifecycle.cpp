/*
 * Turns the backends' events into ordered calls on the engine, the preference store and the audio
 * device, with one process-wide flag that makes the trips to the background and back alternate.
 */
#include "runtime/backends/Lifecycle.h"

#include "runtime/audio/AudioDevice.h"
#include "runtime/core/Engine.h"
#include "runtime/platform/Platform.h"
#include "runtime/store/PreferenceStore.h"

namespace rt {

namespace {
bool gInBackground = false;
}

void Lifecycle::start() {
    gInBackground = false;
    Platform::clearQuitRequest();
    AudioDevice::open();
}

void Lifecycle::shutdown() { AudioDevice::close(); }

void Lifecycle::enterBackground() {
    // A repeated call does nothing, so the hooks run once per trip.
    if (gInBackground) return;
    gInBackground = true;
    Engine& engine = Engine::current();
    engine.sendApplicationFocus(false);
    engine.sendApplicationPause(true);
    // After the hooks, so that what components store while pausing is saved too.
    PreferenceStore::instance().onPause();
    AudioDevice::close();
}

void Lifecycle::enterForeground(double secondsAway) {
    if (!gInBackground) return;
    gInBackground = false;
    Engine& engine = Engine::current();
    // Before the hooks, so that a resuming component finds the real clock already moved on.
    engine.time().addBackgroundTime(secondsAway);
    AudioDevice::open();
    engine.sendApplicationPause(false);
    engine.sendApplicationFocus(true);
}

bool Lifecycle::inBackground() { return gInBackground; }

void Lifecycle::focusChanged(bool focused) { Engine::current().sendApplicationFocus(focused); }

void Lifecycle::quit() {
    Engine::current().sendApplicationQuit();
    PreferenceStore::instance().onQuit();
}

}  // namespace rt
