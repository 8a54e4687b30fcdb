#pragma once
// The application's passage to the background and back, and its end, told to every component
// and to the services that must react: the preference store saves, the audio device closes
// while the application is away.
namespace rt {

class Lifecycle {
public:
    // At start: in the foreground, no quit requested, the audio device open.
    static void start();
    // At the very end: the audio device closes.
    static void shutdown();
    // Focus lost, then paused; the store saves and the sound stops.
    static void enterBackground();
    // The real clock takes the time away; the game clock does not. Then resumed, then focused.
    static void enterForeground(double secondsAway);
    static bool inBackground();
    // Focus alone (another window in front) without pausing.
    static void focusChanged(bool focused);
    // onApplicationQuit to every component, then the store saves.
    static void quit();
};

}  // namespace rt
