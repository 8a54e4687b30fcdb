/*
 * Judges draws by taking moves back on a scratch copy, so the caller's board stays unchanged. Each
 * position reached becomes a text key, and of() counts how often the current key occurs and how
 * many half-moves passed without a pawn move or capture.
 */
#include "game/table/DrawRules.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "chess/rules/cgBoard.h"
#include "chess/rules/cgEnPassantMove.h"

namespace game {

namespace {

// En passant counts only when a capture that way can actually be played.
bool enPassantPossible(chess::cgBoard& board) {
    if (board.moves.empty()) return false;
    const chess::cgSimpleMove& last = *board.moves.back();
    // Moves are generated only if the last move was a pawn's double step, as no other move allows
    // en passant.
    if (last.to >= board.squares.size() || std::abs(board.squares[last.to]) != 1 ||
        std::abs(last.to - last.from) != board._pawnDoubleMoveDistance) {
        return false;
    }
    const chess::cgMoveList moves = board.findStrictLegalMoves(board.whiteTurnToMove());
    return std::any_of(moves.begin(), moves.end(), [](const chess::cgMovePtr& move) {
        return dynamic_cast<const chess::cgEnPassantMove*>(move.get()) != nullptr;
    });
}

std::string positionKey(chess::cgBoard& board) {
    // One character per square and then six flags, so two keys match only when pieces, side to
    // move and rights all agree.
    std::string key(board.squares.begin(), board.squares.end());
    for (bool flag : {board.whiteTurnToMove(), board.shortCastlingRights(true), board.longCastlingRights(true),
                      board.shortCastlingRights(false), board.longCastlingRights(false), enPassantPossible(board)}) {
        key += flag ? '1' : '0';
    }
    return key;
}

}  // namespace

DrawRules::Draw DrawRules::of(const chess::cgBoard& board) {
    // Walking back stops at the last pawn move or capture: no position before it can come again.
    chess::cgBoard scratch = board.duplicate();
    std::vector<std::string> keys{positionKey(scratch)};
    int quietHalfMoves = 0;
    bool reachedStart = true;
    while (scratch.moves.size() > scratch.fenHistoryLength) {
        const chess::cgMovePtr last = scratch.moves.back();
        scratch.revert();
        const bool onBoard = last->from < scratch.squares.size();
        // The move is already taken back, so a pawn that made it stands on its starting square
        // again, even if it promoted.
        if (onBoard && (std::abs(scratch.squares[last->from]) == 1 || last->capturedType != 0)) {
            reachedStart = false;
            break;
        }
        ++quietHalfMoves;
        keys.push_back(positionKey(scratch));
    }
    // Only when the walk met no pawn move or capture does the FEN's clock still apply: 40 from the
    // FEN and 60 quiet half-moves here make 100, a draw.
    if (reachedStart) quietHalfMoves += scratch.fenHalfmoveClock;
    // The count includes the current position itself, so two earlier occurrences are enough.
    // Repetition is reported first when both rules apply.
    if (std::count(keys.begin(), keys.end(), keys.front()) >= kRepetitions) return Draw::Repetition;
    if (quietHalfMoves >= kQuietHalfMoves) return Draw::FiftyMoves;
    return Draw::None;
}

const char* DrawRules::text(Draw draw) {
    switch (draw) {
        case Draw::Repetition: return "Draw by repetition";
        case Draw::FiftyMoves: return "Draw by 50-move rule";
        case Draw::None: break;
    }
    return "";
}

}  // namespace game
