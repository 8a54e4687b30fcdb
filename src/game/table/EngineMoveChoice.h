#pragma once
// Which of the engine's rated moves the computer plays: the best one, except a
// near-best random one early in the game, and the handicap of games between
// two engines, which keeps them varied and steers one side towards winning.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "chess/rules/cgSimpleMove.h"

namespace game {

class EngineMoveChoice {
public:
    // A uniform integer from low to high, both included.
    using Uniform = std::function<int(int low, int high)>;

    // What the handicap reads and may change; the depths stay changed for the game.
    struct Handicap {
        int whiteLivePieces = 0;
        int blackLivePieces = 0;
        bool whiteToMove = true;
        bool& whiteTaggedToWin;
        std::uint8_t& searchDepthWeak;
        std::uint8_t& searchDepthStrong;
        std::uint8_t& searchDepthEndGame;
    };

    // Moves whose value differs from the first move's by less than `spill`, in list order.
    static chess::cgMoveList findAllMovesNear(const chess::cgMoveList& moves, int spill);

    explicit EngineMoveChoice(Uniform uniform);
    EngineMoveChoice();  // seeded from the system's random device

    // Index of the move an engine playing against an engine chooses; `moves` is not empty.
    std::size_t handicapChoice(const chess::cgMoveList& moves, Handicap state);
    // Index of a random near-best move (within 23 points of the best); over the
    // whole list when two engines play.
    std::size_t earlyChoice(const chess::cgMoveList& moves, bool engineVsEngine);

    int uniform(int low, int high) { return uniform_(low, high); }
    int percent() { return uniform_(0, 99); }

    static constexpr int kEarlyHalfMoves = 9;  // variety while the history holds at most this many
    static constexpr int kEarlySpill = 24;

private:
    std::size_t anyIndex(const chess::cgMoveList& moves, std::size_t first);
    void deepen(Handicap& state, int loserPieces);

    Uniform uniform_;
};

}  // namespace game
