#pragma once
// Who the program on the runtime is: the title of its window, its per-user data folder, the prefix
// of the environment variables that override the runtime's settings, and the name its files carry.
// The program installs it before anything else runs; until then it is blank, and the runtime keeps
// nothing on disk and reads no environment variable of its own.
#include <string>
#include <string_view>

namespace rt {

struct AppIdentity {
    std::string title;         // the window's title
    std::string organisation;  // the data folder is <per-user data>/<organisation>/<folder>
    std::string folder;
    std::string envPrefix;     // "APP_" reads APP_DATA_DIR, APP_FONT_DIR, ...
    std::string fileStem;      // "app": app.log, app-previous.log, the header "app-preferences 1"

    static void install(AppIdentity identity);
    static const AppIdentity& current();

    // The environment variable envPrefix + name: its full name, and its value (null when unset).
    std::string environmentName(std::string_view name) const;
    const char* environment(std::string_view name) const;
};

}  // namespace rt
