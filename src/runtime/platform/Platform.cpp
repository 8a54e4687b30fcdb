/*
 * Forwards each request for a system service to the installed backend, or to a built-in object
 * when none is installed. The quit request is separate from the services: it is a flag that stays
 * set until it is cleared. The device model is looked up here as well, without asking the backend.
 */
#include "runtime/platform/Platform.h"

#include <SDL.h>

#include <atomic>
#include <fstream>

#include "runtime/core/AppIdentity.h"
#include "runtime/core/Log.h"

namespace rt {

namespace {

class StandIn : public Platform::Services {
public:
    std::string clipboardText() override { return clipboard_; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    bool openUrl(const std::string&) override { return false; }
    bool moveToBackground() override { return false; }

private:
    std::string clipboard_;
};

StandIn& standIn() {
    static StandIn s;
    return s;
}

// Not owned: the installed object must outlive its use, or be replaced by install(nullptr) first.
Platform::Services* gServices = nullptr;
// Atomic, so a request to quit may come from another thread than the one that reads it.
std::atomic<bool> gQuit{false};

Platform::Services& services() { return gServices ? *gServices : standIn(); }

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

}  // namespace

std::string Platform::clipboardText() { return services().clipboardText(); }

void Platform::setClipboardText(std::string_view text) { services().setClipboardText(std::string(text)); }

bool Platform::openUrl(std::string_view url) {
    if (url.empty()) {
        Log::error("openUrl: empty address");
        return false;
    }
    if (!services().openUrl(std::string(url))) {
        Log::warning("openUrl: no handler opened " + std::string(url));
        return false;
    }
    return true;
}

bool Platform::moveToBackground() { return services().moveToBackground(); }

bool Platform::leavingQuits() { return services().leavingQuits(); }

// Only raises the flag; nothing is stopped here, so the caller carries on.
void Platform::quit() { gQuit = true; }
bool Platform::quitRequested() { return gQuit; }
void Platform::clearQuitRequest() { gQuit = false; }

std::string Platform::deviceModel() {
    if (const char* model = AppIdentity::current().environment("DEVICE_MODEL")) return model;
    // This path exists on Linux machines with DMI data. Elsewhere the stream fails to open and the
    // platform's name is used.
    std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    // A line of nothing but blanks counts as no name.
    if (product && std::getline(product, name) && !trimmed(name).empty()) return trimmed(name);
    return SDL_GetPlatform();
}

void Platform::install(Services* services) { gServices = services; }

}  // namespace rt
