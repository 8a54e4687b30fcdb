#pragma once
// Joins the chess layer's diagnostic lines to the runtime's log, at debug level. The
// search calls it from its worker threads; both logs lock, always in the same order.
namespace game {

class ChessLogBridge {
public:
    static void install();
};

}  // namespace game
