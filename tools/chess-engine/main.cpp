// chess-engine: the rules engine and the computer opponent on the command line, UCI included (see EngineShell.h).
#include <iostream>
#include <string>

#include "EngineShell.h"

int main() {
    std::ios::sync_with_stdio(false);
    tools::EngineShell shell(std::cout);
    for (std::string line; std::getline(std::cin, line);) {
        if (!shell.handle(line)) break;
    }
    return 0;
}
