// chess-engine: the rules engine and the computer opponent on the command line, UCI included (see EngineShell.h).
#include <iostream>
#include <optional>
#include <string>

#include "CommandInput.h"
#include "EngineShell.h"

int main() {
    std::ios::sync_with_stdio(false);
    // Output is written under the shell's lock. Tied streams would flush it
    // without: input is read on a thread of its own, and the engine logs to the
    // error stream from the search's thread.
    std::cin.tie(nullptr);
    std::cerr.tie(nullptr);
    tools::CommandInput input(std::cin);
    tools::EngineShell shell(std::cout, [&input] { input.wake(); });
    while (std::optional<std::string> line = input.next()) {
        // A command that must wait for a running perft or search still lets a
        // later stop or quit, or the end of input, end that one first.
        if (shell.busy() && !tools::EngineShell::answeredWhileBusy(*line) &&
            !input.waitUntil([&shell] { return !shell.busy(); })) {
            shell.stop();
        }
        if (!shell.handle(*line)) break;
    }
    shell.stop();  // quit and the end of input end a running perft or search
    return 0;
}
