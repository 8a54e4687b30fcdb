#pragma once
// What the host system offers the game: clipboard text, opening an address with the system's
// handler, moving the application to the background, quitting, and the device's model name.
// The backend in use installs the real services; without one, an in-memory stand-in answers
// (a clipboard of its own, no handler for addresses, no background).
#include <string>
#include <string_view>

namespace rt {

class Platform {
public:
    class Services {
    public:
        virtual ~Services() = default;
        virtual std::string clipboardText() = 0;
        virtual void setClipboardText(const std::string& text) = 0;
        virtual bool openUrl(const std::string& url) = 0;
        virtual bool moveToBackground() = 0;
        // Whether leaving the application ends it (a desktop window) rather than sending it
        // to the background (a phone).
        virtual bool leavingQuits() { return false; }
    };

    static std::string clipboardText();
    static void setClipboardText(std::string_view text);
    // False (logged) when the address is empty or nothing can open it.
    static bool openUrl(std::string_view url);
    // False when the platform cannot; the caller may quit instead.
    static bool moveToBackground();
    static bool leavingQuits();

    // Asks the frame loop to end after the current frame.
    static void quit();
    static bool quitRequested();
    static void clearQuitRequest();

    // The identity's DEVICE_MODEL variable when set, else the machine's product name, else the platform's name.
    static std::string deviceModel();

    // The backend's services; nullptr restores the stand-in.
    static void install(Services* services);
};

}  // namespace rt
