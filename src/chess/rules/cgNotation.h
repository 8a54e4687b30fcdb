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
    // Reads algebraic text played from the standard start. White space of any
    // kind separates tokens; move numbers, comments, tags, check, mate and
    // annotation signs are skipped; a result token ends the game.
    void Read(std::string_view curgame);

    cgMoveList moves;
    cgBoard* board;

private:
    std::string writeAlgebraic() const;
    std::string writeCoordinate() const;
    static std::string header();
};

}  // namespace chess
