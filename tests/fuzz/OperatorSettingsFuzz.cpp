#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "FuzzTargets.h"
#include "game/shell/OperatorSettings.h"
#include "runtime/core/AppSettings.h"

namespace fuzz {

namespace {

// One file for the whole run, rewritten for each input and removed at exit.
// A plain array: it outlives every handler run at exit.
char scratchPath[] = "/tmp/chess-operator-settings-XXXXXX";

const char* scratchFile() {
    static const bool made = [] {
        const int fd = ::mkstemp(scratchPath);
        check(fd >= 0, "no scratch file");
        ::close(fd);
        std::atexit([] { std::remove(scratchPath); });
        return true;
    }();
    (void)made;
    return scratchPath;
}

}  // namespace

// The operator's settings file ("key = value" lines), read as at start-up.
int operatorSettings(const uint8_t* data, size_t size) {
    game::OperatorSettings::declare();
    std::FILE* file = std::fopen(scratchFile(), "wb");
    check(file != nullptr, "cannot write the scratch file");
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    rt::AppSettings::loadFile(scratchFile());
    game::OperatorSettings::serverUrl();
    game::OperatorSettings::storePage();
    game::OperatorSettings::adSetting("AdMobAndroidBannerId");
    rt::AppSettings::reset();
    return 0;
}

}  // namespace fuzz
