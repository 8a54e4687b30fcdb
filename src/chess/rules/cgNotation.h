#pragma once
// Game text from a board's history and back: short algebraic or coordinate
// moves, optionally after a six-tag header, and the log form of the move list.
#include <string>
#include <string_view>

#include "chess/rules/cgSimpleMove.h"

namespace chess {

class cgBoard;

class cgNotation {
public:
    enum class NotationType { Algebraic = 0, Coordinate = 1 };
    enum class FormatType { None = 0, PGN = 1 };

    // The board must outlive the notation; its history start is the game's start.
    explicit cgNotation(cgBoard& fromBoard);

    void AddMove(const cgMovePtr& move);
    // Coordinate text such as "e2-e4"; algebraic text and castling words are ignored.
    void AddMove(std::string_view move, NotationType notationType);
    std::string writeFullNotation(NotationType type, FormatType formatType) const;
    std::string getLogFriendlyNotation() const;
    // Reads a game as chess programs write it: short algebraic or coordinate moves
    // ("Nf3", "0-0", "e2-e4", "e7e8q"), move numbers, PGN tag pairs (a "FEN" tag sets
    // the start), comments in braces and after ";", numeric annotations, variations
    // (skipped, nested too), check and annotation signs, and a result that ends the
    // game; or a bare FEN, which sets up its position. Reading stops at the first move
    // that cannot be read or played and says which and why; the moves before it stay.
    void Read(std::string_view curgame);

    cgMoveList moves;
    cgBoard* board;

    // What Read found besides the moves.
    std::string startFen;       // where the moves start; empty: the standard start
    bool readAnything = false;  // a move or a position was read
    std::string unreadMove;     // where reading stopped, "12... Nf7"; empty when it read to the end
    std::string unreadReason;   // why it stopped there

private:
    std::string writeAlgebraic() const;
    std::string writeCoordinate() const;
    static std::string header();
};

}  // namespace chess
