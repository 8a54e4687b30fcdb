#pragma once
// The chess layer's diagnostic lines. Plain text to standard error unless the
// application routes them elsewhere (the game joins them to its own log).
#include <functional>
#include <string_view>

namespace chess {

class ChessLog {
public:
    using Sink = std::function<void(std::string_view)>;

    static void log(std::string_view line);

    // Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
    static Sink setSink(Sink sink);
};

}  // namespace chess
