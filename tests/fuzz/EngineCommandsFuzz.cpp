#include <sstream>
#include <string>

#include "EngineShell.h"
#include "FuzzTargets.h"

namespace fuzz {

int engineCommands(const uint8_t* data, size_t size) {
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    tools::EngineShell shell(out);
    shell.handle("setoption name Threads value 2");  // the parallel search, without a pool per core per input
    for (std::string line; std::getline(lines, line);) {
        if (!shell.handle(line)) break;
        shell.stop();  // a search or perft may be set to run for hours
    }
    return 0;
}

}  // namespace fuzz
